#pragma once

#include <QImage>
#include <QRect>

// Whether a picture looks the same at any turn about its centre: a square
// whose every pixel matches the picture's mean at its distance from the
// centre (its radial profile) within TOLERANCE per premultiplied channel,
// clear beyond its inscribed circle. The journey's space and air, discs of
// radial shading, are; a picture with any drawing on it is not.
class TurnSymmetry
{
public:
    static constexpr int TOLERANCE = 3;

    // Of `rect` of `image`.
    static bool of(const QImage& image, const QRect& rect);
};
