/*
 * Shows one picture, built when the view enters the stage because its size is taken from there.
 */
#include "views/ContactView.h"

#include "platform/Stage.h"

ContactView::ContactView()
{
    addEventListener(ADDED_TO_STAGE, [this](const Event&) { build(); });
}

void ContactView::build()
{
    // Old children go first, so entering the stage again does not stack pictures.
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    DisplayObject* picture = addChild(getDrawable(QStringLiteral("@drawables/comingSoonImage")));
    picture->setWidth(stage()->stageWidth());
    picture->setHeight(stage()->stageHeight());
}
