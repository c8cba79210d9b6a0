#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

// How far two pictures of the same size are apart: the largest difference
// of a colour channel anywhere, and the share of the pixels that differ by
// more than `tolerance` levels.
struct PictureDifference
{
    int largest = 0;
    double share = 0;
};

inline PictureDifference pictureDifference(const QImage& a, const QImage& b, int tolerance = 1)
{
    PictureDifference d;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int by = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, by);
            differing += by > tolerance;
        }
    d.share = a.isNull() ? 0 : double(differing) / (qint64(a.width()) * a.height());
    return d;
}

inline int largestDifference(const QImage& a, const QImage& b)
{
    return pictureDifference(a, b).largest;
}
