/*
 * Stacks the logo picture and a transparent rectangle of its size, and lets no layer take the
 * mouse.
 */
#include "views/components/MenuLogo.h"

#include "shell/ShapeUtil.h"

MenuLogo::MenuLogo()
{
    DisplayObject* picture = addChild(getDrawable(QStringLiteral("@drawables/logoRGB")));
    picture->setMouseEnabled(false);
    addChild(ShapeUtil::drawRect(picture->width(), picture->height(), 0x000000, 0))->setMouseEnabled(false);
    setMouseEnabled(false);
}
