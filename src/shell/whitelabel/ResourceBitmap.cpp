#include "shell/whitelabel/ResourceBitmap.h"

#include <QPainter>
#include <cmath>

namespace {

// Pictures up to this many pixels are looked through for a visible one.
constexpr qint64 SMALL_PICTURE_PIXELS = 256;

// Whether the picture has no visible pixel, as a placeholder's clear pixel:
// stretched over the screen it would still cost a filtered blend each frame.
bool isInvisible(const QImage& image)
{
    if (image.isNull())
        return true;
    if (!image.hasAlphaChannel() || qint64(image.width()) * image.height() > SMALL_PICTURE_PIXELS)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Whether scaling `extent` pixels by `scale` moves its far edge by less than
// half a device pixel.
bool withinHalfAPixel(qreal scale, int extent)
{
    return std::abs((scale - 1) * extent) < 0.5;
}

// The painter's transform with the picture's origin snapped to a whole device
// pixel, so it stays crisp. A scale that changes the picture's size by less
// than half a device pixel (the product of a decoded size rounded to whole
// pixels and the scales that fit it) is dropped: the picture is copied 1:1,
// as sharp as it is and without a filtered pass over every pixel.
QTransform snapped(const QTransform& t, QSize size)
{
    const qreal dx = std::round(t.dx());
    const qreal dy = std::round(t.dy());
    if (t.type() <= QTransform::TxScale && withinHalfAPixel(t.m11(), size.width()) &&
        withinHalfAPixel(t.m22(), size.height()))
        return QTransform::fromTranslate(dx, dy);
    return t * QTransform::fromTranslate(dx - t.dx(), dy - t.dy());
}

} // namespace

ResourceBitmap::ResourceBitmap(QImage image, DisplayObject* parent)
    : DisplayObject(parent), _image(std::move(image)), _invisible(isInvisible(_image))
{
    geometryChanged();
}

void ResourceBitmap::setImage(QImage image)
{
    prepareGeometryChange();
    _image = std::move(image);
    _invisible = isInvisible(_image);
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
    if (_invisible)
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setTransform(snapped(painter->transform(), _image.size()));
    painter->drawImage(QPointF(0, 0), _image);
    painter->restore();
}
