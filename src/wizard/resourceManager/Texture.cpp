#include "wizard/resourceManager/Texture.h"

#include "platform/Clock.h"

#include <QPainter>
#include <cmath>

namespace {

bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// A copy is kept only up to a few times the size of the picture it is drawn
// into (layers wider than the stage scroll through it): a picture zoomed
// far past the stage (the journey's orbit) would otherwise hold dozens of
// stages in memory for the little of it that shows.
constexpr qint64 MAX_COPY_PER_DEVICE_AREA = 4;

const QImage* scaledCopy(Texture::ScaledCopy& copy, const QImage& atlas, const QRect& rect, QSize size, QSize device)
{
    if (copy.image.size() == size)
        return &copy.image;
    if (qint64(size.width()) * size.height() > MAX_COPY_PER_DEVICE_AREA * device.width() * device.height()) {
        copy.image = QImage();
        copy.wanted = QSize();
        return nullptr;
    }
    const qint64 now = Clock::instance().now();
    if (copy.wanted != size) {
        copy.wanted = size;
        copy.wantedSince = now;
        return nullptr;
    }
    if (now == copy.wantedSince)
        return nullptr; // asked again within the same frame (tiles)
    // In the raster engine's own format, so that drawing it blends rows
    // without converting them; a picture without a see-through pixel (a
    // sky, a backdrop) is drawn as a plain copy of its rows.
    const QImage source = atlas.copy(rect);
    if (!copy.opaque)
        copy.opaque = isOpaque(source);
    const QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copy.image = scaled.convertToFormat(*copy.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return &copy.image;
}

bool isWhole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// Puts pixels 1:1 at whole device pixels. The raster engine takes its direct
// row blend only while smooth transforms are off; with the hint on, even
// such a copy goes through its span filler, which hands the rows to Qt's
// GUI thread pool and costs more in the hand-over than the rows take. With
// nothing to resample the pixels come out the same either way.
void blit(QPainter& painter, QPoint at, const QImage& image, const QRect& source)
{
    const QTransform transform = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(QTransform());
    painter.drawImage(at, image, source);
    painter.setWorldTransform(transform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace

void Texture::draw(QPainter& painter, const QRectF& target) const
{
    const QTransform transform = painter.worldTransform();
    if (transform.type() <= QTransform::TxScale) {
        const QRectF device = transform.mapRect(target);
        if (scaled) {
            // Rounded up: tiles laid edge to edge overlap by a pixel at most
            // and never leave a gap.
            const QSize size(int(std::ceil(device.width() - 1e-6)), int(std::ceil(device.height() - 1e-6)));
            if (!size.isEmpty()) {
                const QSize deviceSize = painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : size;
                if (const QImage* image = scaledCopy(*scaled, *atlas, rect, size, deviceSize)) {
                    blit(painter, QPoint(int(std::lround(device.x())), int(std::lround(device.y()))), *image, image->rect());
                    return;
                }
            }
        } else if (device.size() == QSizeF(rect.size()) && isWhole(device.x()) && isWhole(device.y())) {
            blit(painter, QPoint(int(std::lround(device.x())), int(std::lround(device.y()))), *atlas, rect);
            return;
        }
    }
    if (scale != 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *atlas, rect);
}
