#include "wizard/resourceManager/ScaledCopies.h"

#include "platform/Clock.h"
#include "platform/PictureRelease.h"

#include <algorithm>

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

} // namespace

const QImage* ScaledCopies::copyFor(const QImage& atlas, const QRect& rect, QSize size, QSize device)
{
    const qint64 now = Clock::instance().now();
    for (Copy& copy : _copies)
        if (copy.image.size() == size) {
            copy.lastDrawn = now;
            return &copy.image;
        }
    if (qint64(size.width()) * size.height() > MAX_COPY_PER_DEVICE_AREA * device.width() * device.height()) {
        letGoUnused(now);
        return nullptr;
    }
    if (!dueAt(size, now))
        return nullptr;
    letGoUnused(now);
    if (_copies.size() >= MAX_SIZES)
        return nullptr;
    std::erase_if(_asks, [size](const Ask& ask) { return ask.size == size; });
    _copies.push_back({make(atlas, rect, size), now});
    return &_copies.back().image;
}

const QImage* ScaledCopies::find(QSize size) const
{
    for (const Copy& copy : _copies)
        if (copy.image.size() == size)
            return &copy.image;
    return nullptr;
}

void ScaledCopies::releaseUnused()
{
    letGoUnused(Clock::instance().now());
}

bool ScaledCopies::dueAt(QSize size, qint64 now)
{
    // Sizes a zoom passed through are not asked again and drop out.
    std::erase_if(_asks, [now](const Ask& ask) { return now - ask.last > IN_USE_MS; });
    const auto ask = std::find_if(_asks.begin(), _asks.end(), [size](const Ask& a) { return a.size == size; });
    if (ask == _asks.end()) {
        _asks.push_back({size, now, now});
        return false;
    }
    ask->last = now;
    return now != ask->since; // asked again within the same frame: the next tile
}

ScaledCopies::~ScaledCopies()
{
    for (Copy& copy : _copies)
        PictureRelease::offThread(std::move(copy.image));
}

void ScaledCopies::letGoUnused(qint64 now)
{
    std::erase_if(_copies, [now](Copy& copy) {
        if (now - copy.lastDrawn <= IN_USE_MS)
            return false;
        PictureRelease::offThread(std::move(copy.image));
        return true;
    });
}

QImage ScaledCopies::make(const QImage& atlas, const QRect& rect, QSize size)
{
    // In the raster engine's own format, so that drawing it blends rows
    // without converting them; a picture without a see-through pixel (a
    // sky, a backdrop) is drawn as a plain copy of its rows.
    const QImage source = atlas.copy(rect);
    if (!_opaque)
        _opaque = isOpaque(source);
    const QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(*_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}
