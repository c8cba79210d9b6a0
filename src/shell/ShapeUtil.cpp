/*
 * Fills shapes in the container's own coordinates; the functions given a container clear it first,
 * so repeated calls replace the shape instead of stacking.
 */
#include "shell/ShapeUtil.h"

#include "platform/DisplayObject.h"

void ShapeUtil::drawRoundRect(DisplayObject& sprite, double roundRadius, double width, double height, quint32 color,
                              double alpha)
{
    Graphics& g = sprite.graphics();
    g.clear();
    g.lineStyle();
    g.beginFill(color, alpha);
    // The corner arguments are full ellipse width and height, so the radius is doubled:
    // roundRadius 8 passes 16 and 16.
    g.drawRoundRect(0, 0, width, height, 2 * roundRadius, 2 * roundRadius);
    g.endFill();
}

void ShapeUtil::drawCircle(DisplayObject& sprite, double radius, quint32 color)
{
    Graphics& g = sprite.graphics();
    g.clear();
    g.lineStyle();
    g.beginFill(color, 1.0);
    g.drawCircle(0, 0, radius);
    g.endFill();
}

// Needs no clear() because the container is new; the caller owns it.
std::unique_ptr<DisplayObject> ShapeUtil::drawRect(double width, double height, quint32 color, double alpha)
{
    auto sprite = std::make_unique<DisplayObject>();
    Graphics& g = sprite->graphics();
    g.lineStyle();
    g.beginFill(color, alpha);
    g.drawRect(0, 0, width, height);
    g.endFill();
    return sprite;
}
