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

// Each shape of the mask cuts its own window; the gaps between stay shut.
QPainterPath MaskContainer::maskPath() const
{
    QPainterPath path;
    if (!_mask)
        return path;
    path.setFillRule(Qt::WindingFill);
    const QRectF own = _mask->DisplayObject::boundingRect();
    if (!own.isEmpty())
        path.addRect(mapRectFromItem(_mask, own));
    for (int i = 0; i < _mask->numChildren(); ++i) {
        DisplayObject* part = _mask->getChildAt(i);
        const QRectF bounds = part->DisplayObject::boundingRect() | part->childrenBoundingRect();
        if (!bounds.isEmpty())
            path.addRect(mapRectFromItem(part, bounds));
    }
    return path;
}

QRectF MaskContainer::maskRect() const
{
    return maskPath().boundingRect();
}

QRectF MaskContainer::boundingRect() const
{
    return _mask ? maskRect() : SpriteMobile::boundingRect();
}

QPainterPath MaskContainer::shape() const
{
    return _mask ? maskPath() : SpriteMobile::shape();
}
