#include "wizard/resourceManager/TurnSymmetry.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Channels = std::array<double, 4>;

Channels channelsOf(QRgb pixel)
{
    return {double(qAlpha(pixel)), double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
}

// Distances from the centre in half pixels, from offsets doubled so that
// pixel centres lie on whole numbers: the index of a pixel's ring.
struct Rings
{
    explicit Rings(int side) : side(side) {}

    qint64 twiceOffset(int pixel) const { return 2 * qint64(pixel) + 1 - side; }
    double halfPixels(int x, int y) const
    {
        const qint64 dx = twiceOffset(x), dy = twiceOffset(y);
        return std::sqrt(double(dx * dx + dy * dy));
    }
    int count() const { return int(halfPixels(0, 0)) + 2; }

    int side;
};

const QRgb* lineOf(const QImage& image, const QRect& rect, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(rect.y() + y)) + rect.x();
}

// The mean of every ring; a ring no pixel centre falls in (near the centre)
// takes the line between its neighbours.
std::vector<Channels> profileOf(const QImage& image, const QRect& rect, const Rings& rings)
{
    const int count = rings.count();
    std::vector<Channels> sums(count, Channels{});
    std::vector<int> pixels(count, 0);
    for (int y = 0; y < rect.height(); ++y) {
        const QRgb* line = lineOf(image, rect, y);
        for (int x = 0; x < rect.width(); ++x) {
            const int ring = int(rings.halfPixels(x, y));
            const Channels c = channelsOf(line[x]);
            for (int k = 0; k < 4; ++k)
                sums[ring][k] += c[k];
            ++pixels[ring];
        }
    }
    std::vector<Channels> mean(count, Channels{});
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 4 && pixels[i] > 0; ++k)
            mean[i][k] = sums[i][k] / pixels[i];
    for (int i = 0; i < count; ++i) {
        if (pixels[i] > 0)
            continue;
        int below = i - 1, above = i + 1;
        while (below >= 0 && pixels[below] == 0)
            --below;
        while (above < count && pixels[above] == 0)
            ++above;
        for (int k = 0; k < 4; ++k) {
            if (below < 0)
                mean[i][k] = above < count ? mean[above][k] : 0;
            else if (above >= count)
                mean[i][k] = mean[below][k];
            else
                mean[i][k] = mean[below][k] + (mean[above][k] - mean[below][k]) * (i - below) / (above - below);
        }
    }
    return mean;
}

// The profile at a distance, between the middles of the two nearest rings.
Channels expectedAt(const std::vector<Channels>& profile, double halfPixels)
{
    const double at = halfPixels - 0.5;
    const int lower = std::max(0, int(std::floor(at)));
    const int upper = std::min(int(profile.size()) - 1, lower + 1);
    const double w = std::clamp(at - lower, 0.0, 1.0);
    Channels c;
    for (int k = 0; k < 4; ++k)
        c[k] = profile[lower][k] * (1 - w) + profile[upper][k] * w;
    return c;
}

bool matchesProfile(const QImage& image, const QRect& rect, const Rings& rings, const std::vector<Channels>& profile)
{
    const double inscribed = rect.width(); // half pixels
    for (int y = 0; y < rect.height(); ++y) {
        const QRgb* line = lineOf(image, rect, y);
        for (int x = 0; x < rect.width(); ++x) {
            const double distance = rings.halfPixels(x, y);
            const Channels c = channelsOf(line[x]);
            // A turn brings the clear outside of the square into its corners.
            const Channels e = distance >= inscribed ? Channels{} : expectedAt(profile, distance);
            for (int k = 0; k < 4; ++k)
                if (std::abs(c[k] - e[k]) > TurnSymmetry::TOLERANCE)
                    return false;
        }
    }
    return true;
}

// A quarter turn maps the square's pixels onto each other exactly: a cheap
// first look that most pictures fail.
bool sameAQuarterTurnOn(const QImage& image, const QRect& rect)
{
    const int side = rect.width();
    constexpr int STEP = 7;
    for (int y = 0; y < side; y += STEP) {
        for (int x = 0; x < side; x += STEP) {
            const Channels a = channelsOf(lineOf(image, rect, y)[x]);
            const Channels b = channelsOf(lineOf(image, rect, x)[side - 1 - y]);
            for (int k = 0; k < 4; ++k)
                if (std::abs(a[k] - b[k]) > 2 * TurnSymmetry::TOLERANCE)
                    return false;
        }
    }
    return true;
}

} // namespace

bool TurnSymmetry::of(const QImage& image, const QRect& rect)
{
    // Without alpha the corners are solid, and a turn would bring in clear
    // ones: such a picture (a backdrop) is not copied to be looked through.
    if (rect.isEmpty() || rect.width() != rect.height() || !image.rect().contains(rect) || !image.hasAlphaChannel())
        return false;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return of(image.copy(rect).convertToFormat(QImage::Format_ARGB32_Premultiplied), QRect(QPoint(), rect.size()));
    if (!sameAQuarterTurnOn(image, rect))
        return false;
    const Rings rings(rect.width());
    return matchesProfile(image, rect, rings, profileOf(image, rect, rings));
}
