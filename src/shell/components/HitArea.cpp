/*
 * Computes a press rectangle of a guaranteed least size, draws it into a shape with alpha 0 and
 * tags that shape. covering() makes a new shape for cover(), which also works again on a used one
 * because it clears the old drawing first.
 */
#include "shell/components/HitArea.h"

#include "platform/DisplayObject.h"

#include <algorithm>

QRectF HitArea::atLeastMinimum(const QRectF& rect, qreal pixelsPerUnit)
{
    // At 2 pixels per unit the minimum is 12 units, so a 10 by 40 rectangle becomes 12 by 40, one
    // unit wider on each side. A density of 0 sets no minimum.
    const qreal minimum = pixelsPerUnit > 0 ? MIN_SIZE / pixelsPerUnit : 0;
    const qreal width = std::max(rect.width(), minimum);
    const qreal height = std::max(rect.height(), minimum);
    return {rect.center().x() - width / 2, rect.center().y() - height / 2, width, height};
}

std::unique_ptr<DisplayObject> HitArea::covering(const QRectF& rect, qreal pixelsPerUnit)
{
    auto shape = std::make_unique<DisplayObject>();
    cover(*shape, rect, pixelsPerUnit);
    return shape;
}

void HitArea::cover(DisplayObject& shape, const QRectF& rect, qreal pixelsPerUnit)
{
    const QRectF area = atLeastMinimum(rect, pixelsPerUnit);
    Graphics& drawing = shape.graphics();
    drawing.clear();
    drawing.beginFill(0x000000, 0);
    drawing.drawRect(area.x(), area.y(), area.width(), area.height());
    drawing.endFill();
    mark(shape);
}

void HitArea::mark(DisplayObject& shape)
{
    shape.setData(DATA_KEY, true);
}

bool HitArea::isHitArea(const QGraphicsItem& item)
{
    return item.data(DATA_KEY).toBool();
}
