#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// Where a picture holds anything visible: boxes around its non-transparent
// pixels, none overlapping, each with a clear frame of MARGIN pixels inside
// it. A turned picture is filtered over every device pixel its rectangle
// covers, clear or not; drawn box by box it reads only the boxes, and a
// body in a large clear square (the journey's sun, moon and balloon, its
// scattered stars) costs what the body covers. The frame keeps the result
// the same: a filtered sample outside every box reads clear pixels only,
// and one inside a box never needs a pixel beyond it.
class ContentBoxes
{
public:
    static constexpr int MARGIN = 2;
    // Content closer than this many cells apart shares a box.
    static constexpr int CELL = 16;
    // Where the boxes would cover more than this share of the picture, the
    // picture is one box: fewer draws beat the little left out.
    static constexpr double MOSTLY_FULL = 0.85;

    // The boxes of `rect` of `image`, relative to the rectangle's top left;
    // none for a clear picture, the whole rectangle for one without alpha.
    static std::vector<QRect> of(const QImage& image, const QRect& rect);
};
