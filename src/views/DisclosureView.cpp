/*
 * Rebuilds the whole content at each entry to the stage, because every size here comes from the
 * stage. Old children go first, so a second entry leaves one list and not two.
 */
#include "views/DisclosureView.h"

#include "platform/Stage.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "views/components/ScrollableList.h"

DisclosureView::DisclosureView() : _align(getResource(QStringLiteral("@options/mainMenuAlign")).toString())
{
    addEventListener(ADDED_TO_STAGE, [this](const Event&) { build(); });
}

void DisclosureView::build()
{
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    // Stage sizes are pixels and the factor turns them into dp: 750 pixels at factor 2 become 375.
    const double f = DimensionsUtil::instance().getFactor();
    const qreal width = stage()->stageWidth() / f;
    addChild(ShapeUtil::drawRect(width, stage()->stageHeight() / f, 0xFFFFFF, 1));

    auto container = std::make_unique<DisplayObject>();
    DisplayObject* picture = container->addChild(getDrawable(QStringLiteral("@drawables/auskunftMockup")));
    picture->setMouseEnabled(false);
    // Width divided by scale is the picture's unscaled width; an empty picture would make this a
    // division by zero.
    if (picture->width() > 0)
        picture->setUniformScale(width / (picture->width() / picture->scaleX()));
    const int pictureHeight = int(picture->height());
    _list = addChild(
        std::make_unique<ScrollableList>(container.release(), 0, int(NEG_OFFSET_PX / f), int(width), pictureHeight));
    _list->setY(0);
}
