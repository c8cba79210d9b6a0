#pragma once

#include <QImage>
#include <vector>

// Pixel filters of pictures drawn from the display list (snapshots behind
// overlays, confirmations over rows).
class BitmapFilters
{
public:
    BitmapFilters() = delete;

    // Multiplies red, green and blue of every pixel by the factors; alpha stays.
    static void multiplyChannels(QImage& image, double red, double green, double blue);
    // A box blur `blurX` x `blurY` pixels wide, repeated `passes` times (three
    // passes come close to a Gaussian). Works on premultiplied pixels.
    static void blur(QImage& image, int blurX, int blurY, int passes);

private:
    static void boxBlurLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch);
};
