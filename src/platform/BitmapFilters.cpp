/*
 * Changes pictures in place, after converting them to premultiplied 32-bit ARGB so that each pixel
 * can be handled as one QRgb. A blur pass runs a one-dimensional average over the rows and then
 * over the columns, which together cover a box.
 */
#include "platform/BitmapFilters.h"

#include <algorithm>
#include <vector>

void BitmapFilters::multiplyChannels(QImage& image, double red, double green, double blue)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(int(qRed(p) * red), 0, 255), std::clamp(int(qGreen(p) * green), 0, 255),
                            std::clamp(int(qBlue(p) * blue), 0, 255), qAlpha(p));
        }
    }
}

// Keeps a running sum of the window, so the cost per pixel does not grow with the radius. It reads
// from the copy in scratch because line is overwritten on the way. Positions past either end
// repeat the edge pixel, so each sum has 2 * radius + 1 terms.
void BitmapFilters::boxBlurLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = line[i * stride];
    int sums[4] = {0, 0, 0, 0};
    auto add = [&](QRgb p, int sign) {
        sums[0] += sign * qRed(p);
        sums[1] += sign * qGreen(p);
        sums[2] += sign * qBlue(p);
        sums[3] += sign * qAlpha(p);
    };
    auto at = [&](int i) { return scratch[size_t(std::clamp(i, 0, count - 1))]; };
    const int window = 2 * radius + 1;
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        line[i * stride] = qRgba(sums[0] / window, sums[1] / window, sums[2] / window, sums[3] / window);
        add(at(i - radius), -1);
        add(at(i + radius + 1), 1);
    }
}

void BitmapFilters::blur(QImage& image, int blurX, int blurY, int passes)
{
    if (image.isNull())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    // Halving rounds down: 4 gives radius 2 and a window of 5 pixels, while 1 gives radius 0 and
    // that direction is skipped.
    const int rx = std::max(0, blurX / 2);
    const int ry = std::max(0, blurY / 2);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                boxBlurLine(pixels + y * stride, w, 1, rx, scratch);
        if (ry > 0)
            for (int x = 0; x < w; ++x)
                boxBlurLine(pixels + x, h, stride, ry, scratch);
    }
}
