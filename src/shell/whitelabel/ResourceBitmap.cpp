#include "shell/whitelabel/ResourceBitmap.h"

#include <QPainter>
#include <cmath>

ResourceBitmap::ResourceBitmap(QImage image, DisplayObject* parent)
    : DisplayObject(parent), _image(std::move(image))
{
    geometryChanged();
}

void ResourceBitmap::setImage(QImage image)
{
    prepareGeometryChange();
    _image = std::move(image);
    geometryChanged();
    update();
}

QRectF ResourceBitmap::boundingRect() const
{
    return QRectF(QPointF(0, 0), _image.size()).united(DisplayObject::boundingRect());
}

void ResourceBitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    DisplayObject::paint(painter, option, widget);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Snap the picture's origin to a whole device pixel so it stays crisp.
    const QTransform t = painter->transform();
    painter->setTransform(t * QTransform::fromTranslate(std::round(t.dx()) - t.dx(), std::round(t.dy()) - t.dy()));
    painter->drawImage(QPointF(0, 0), _image);
    painter->restore();
}
