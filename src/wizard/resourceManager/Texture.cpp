#include "wizard/resourceManager/Texture.h"

#include <QPainter>
#include <cmath>

namespace {

const QImage* scaledCopy(Texture::ScaledCopy& copy, const QImage& atlas, const QRect& rect, QSize size)
{
    if (copy.image.size() == size)
        return &copy.image;
    if (copy.wanted != size) {
        copy.wanted = size;
        return nullptr;
    }
    // In the raster engine's own format, so that drawing it blends rows
    // without converting them.
    const QImage scaled = atlas.copy(rect).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copy.image = scaled.convertToFormat(scaled.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
    return &copy.image;
}

} // namespace

void Texture::draw(QPainter& painter, const QRectF& target) const
{
    const QTransform transform = painter.worldTransform();
    if (scaled && transform.type() <= QTransform::TxScale) {
        const QRectF device = transform.mapRect(target);
        // Rounded up: tiles laid edge to edge overlap by a pixel at most and
        // never leave a gap.
        const QSize size(int(std::ceil(device.width() - 1e-6)), int(std::ceil(device.height() - 1e-6)));
        if (!size.isEmpty()) {
            if (const QImage* image = scaledCopy(*scaled, *atlas, rect, size)) {
                painter.setWorldTransform(QTransform());
                painter.drawImage(QPoint(int(std::lround(device.x())), int(std::lround(device.y()))), *image);
                painter.setWorldTransform(transform);
                return;
            }
        }
    }
    if (scale != 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *atlas, rect);
}
