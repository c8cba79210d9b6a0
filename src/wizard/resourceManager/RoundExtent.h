#pragma once

#include <QImage>
#include <QRect>

// How far from its centre a picture holds anything visible (`reach`) and how
// far out from it the picture is solid (`core`), in atlas pixels. Both keep
// a margin of MARGIN pixels for the filtered reading around a sample: a
// sample farther than `reach` from the centre reads clear pixels only, one
// nearer than `core` opaque pixels only, at any turn. For a disc (the
// journey's space, air and planet) the reach is its radius, not the corner
// of its square, and the core the solid body inside its soft rim.
struct RoundExtent
{
    static constexpr double MARGIN = 2;

    double reach = 0;
    double core = 0;

    // Of `rect` of `image`, about the rectangle's centre; a clear picture
    // reaches nowhere, a picture without alpha is solid up to its inscribed
    // circle.
    static RoundExtent of(const QImage& image, const QRect& rect);
};
