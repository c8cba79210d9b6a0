/*
 * Keeps the rounded rectangle as a path for Qt to clip the children to, and draws the same shape
 * with alpha 0, so nothing shows.
 */
#include "shell/components/RippleMask.h"

#include "shell/ShapeUtil.h"

RippleMask::RippleMask()
{
    setMouseEnabled(false);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

void RippleMask::setArea(qreal width, qreal height, qreal cornerRadius)
{
    _area = QPainterPath();
    _area.addRoundedRect(0, 0, width, height, cornerRadius, cornerRadius);
    ShapeUtil::drawRoundRect(*this, cornerRadius, width, height, 0, 0);
}

QPainterPath RippleMask::shape() const
{
    return _area;
}
