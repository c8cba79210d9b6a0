#include "wizard/resourceManager/Texture.h"

#include "wizard/resourceManager/ScaledCopies.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

bool isWhole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

} // namespace

// Puts pixels 1:1 at whole device pixels. The raster engine takes its direct
// row blend only while smooth transforms are off; with the hint on, even
// such a copy goes through its span filler, which hands the rows to Qt's
// GUI thread pool and costs more in the hand-over than the rows take. With
// nothing to resample the pixels come out the same either way.
void Texture::blit(QPainter& painter, QPoint at, const QImage& image, const QRect& source)
{
    const QTransform transform = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(QTransform());
    painter.drawImage(at, image, source);
    painter.setWorldTransform(transform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QRectF Texture::opaqueBounds() const
{
    if (!atlas || rect.isEmpty())
        return {};
    if (!atlas->hasAlphaChannel())
        return QRectF(QPointF(), displaySize());
    const bool argb = atlas->format() == QImage::Format_ARGB32_Premultiplied || atlas->format() == QImage::Format_ARGB32;
    const QImage picture = argb ? *atlas : atlas->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = rect.right() + 1, right = rect.left() - 1, top = rect.bottom() + 1, bottom = rect.top() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int first = rect.left();
        while (first <= rect.right() && qAlpha(row[first]) == 0)
            ++first;
        if (first > rect.right())
            continue;
        int last = rect.right();
        while (qAlpha(row[last]) == 0)
            --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    if (right < left)
        return {};
    const QRectF pixels(left - rect.left(), top - rect.top(), right - left + 1, bottom - top + 1);
    return QRectF(pixels.topLeft() / scale, pixels.size() / scale);
}

std::optional<QRect> Texture::uprightPixels(const QTransform& transform, const QRectF& target)
{
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0)
        return std::nullopt;
    const QRectF device = transform.mapRect(target);
    return QRect(QPoint(int(std::lround(device.x())), int(std::lround(device.y()))),
                 QSize(int(std::ceil(device.width() - 1e-6)), int(std::ceil(device.height() - 1e-6))));
}

void Texture::draw(QPainter& painter, const QRectF& target, bool zooming) const
{
    const QTransform transform = painter.worldTransform();
    const std::optional<QRect> pixels = uprightPixels(transform, target);
    if (pixels) {
        if (scaled && !zooming) {
            if (!pixels->isEmpty()) {
                const QSize deviceSize = painter.device() ? QSize(painter.device()->width(), painter.device()->height())
                                                          : pixels->size();
                if (const QImage* image = scaled->copyFor(*atlas, rect, pixels->size(), deviceSize)) {
                    blit(painter, pixels->topLeft(), *image, image->rect());
                    return;
                }
            }
        } else if (const QRectF device = transform.mapRect(target);
                   device.size() == QSizeF(rect.size()) && isWhole(device.x()) && isWhole(device.y())) {
            blit(painter, pixels->topLeft(), *atlas, rect);
            return;
        }
    }
    if (scale != 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Upright, the picture fills the whole device pixels its rectangle rounds
    // to, as the engine fills it without antialiasing: pictures laid edge to
    // edge then share the pixels along their edge. Antialiased, each covered
    // only its part of them, and what lies beneath showed as a seam.
    const bool antialiased = pixels && painter.testRenderHint(QPainter::Antialiasing);
    if (antialiased)
        painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(target, *atlas, rect);
    if (antialiased)
        painter.setRenderHint(QPainter::Antialiasing);
}
