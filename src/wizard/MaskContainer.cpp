#include "wizard/MaskContainer.h"

#include <QPainterPath>

void MaskContainer::setMask(DisplayObject* mask)
{
    prepareGeometryChange();
    if (_mask)
        _mask->setOpacity(1);
    _mask = mask;
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, mask != nullptr);
    if (mask)
        mask->setOpacity(0); // a mask only cuts the window, it is never seen
}

QRectF MaskContainer::maskRect() const
{
    if (!_mask)
        return {};
    return mapRectFromItem(_mask, _mask->childrenBoundingRect() | _mask->DisplayObject::boundingRect());
}

QRectF MaskContainer::boundingRect() const
{
    return _mask ? maskRect() : SpriteMobile::boundingRect();
}

QPainterPath MaskContainer::shape() const
{
    if (!_mask)
        return SpriteMobile::shape();
    QPainterPath path;
    path.addRect(maskRect());
    return path;
}
