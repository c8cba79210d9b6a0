#include "wizard/resourceManager/RoundExtent.h"

#include "wizard/resourceManager/VisibleSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Squared distances from the centre, in quarter pixels (offsets doubled, so
// that pixel centres lie on whole numbers), of the nearest pixel that is not
// opaque and of the farthest one that is not clear.
struct Distances
{
    qint64 nearestSeeThrough = std::numeric_limits<qint64>::max();
    qint64 farthestVisible = -1;
};

qint64 twiceOffset(int pixel, int size)
{
    return 2 * qint64(pixel) + 1 - size;
}

// The farthest visible pixel of a line is its first or its last one.
void farthestOfLine(const QRgb* line, int width, qint64 dy2, Distances& d)
{
    const auto visible = VisibleSpan::of(line, 0, width);
    if (!visible)
        return;
    const qint64 dx = std::max(-twiceOffset(visible->first, width), twiceOffset(visible->last, width));
    d.farthestVisible = std::max(d.farthestVisible, dx * dx + dy2);
}

// Outward from the middle of the line, while nearer than the nearest found.
void nearestOfLine(const QRgb* line, int width, qint64 dy2, Distances& d)
{
    for (int left = (width - 1) / 2, right = width / 2; left >= 0; --left, ++right) {
        const qint64 dx = twiceOffset(right, width);
        const qint64 d2 = dx * dx + dy2;
        if (d2 >= d.nearestSeeThrough)
            return;
        if (qAlpha(line[left]) < 255 || qAlpha(line[right]) < 255) {
            d.nearestSeeThrough = d2;
            return;
        }
    }
}

Distances distancesOf(const QImage& image, const QRect& rect)
{
    Distances d;
    for (int y = 0; y < rect.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(rect.y() + y)) + rect.x();
        const qint64 dy = twiceOffset(y, rect.height());
        farthestOfLine(line, rect.width(), dy * dy, d);
        nearestOfLine(line, rect.width(), dy * dy, d);
    }
    return d;
}

} // namespace

RoundExtent RoundExtent::of(const QImage& image, const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    // Beyond the rectangle the picture is clear.
    const double inscribed = std::min(rect.width(), rect.height()) / 2.0;
    const double halfDiagonal = std::hypot(rect.width(), rect.height()) / 2.0;
    if (!image.hasAlphaChannel())
        return {halfDiagonal + MARGIN, std::max(0.0, inscribed - MARGIN)};
    const QImage::Format format = image.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {halfDiagonal + MARGIN, 0};
    const Distances d = distancesOf(image, rect);
    if (d.farthestVisible < 0)
        return {};
    const double nearest = d.nearestSeeThrough == std::numeric_limits<qint64>::max()
                               ? inscribed
                               : std::min(std::sqrt(double(d.nearestSeeThrough)) / 2, inscribed);
    return {std::sqrt(double(d.farthestVisible)) / 2 + MARGIN, std::max(0.0, nearest - MARGIN)};
}
