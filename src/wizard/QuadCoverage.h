#pragma once

#include <QPolygonF>
#include <QRegion>

class QImage;

// An antialiased fill of a convex quadrilateral in black, written straight
// into the pixels of a premultiplied picture: each pixel of `region` takes
// the share of it that `quad` covers as its alpha (clear outside), from the
// distance of its centre to each edge. For the turned shadow of a photo
// this is a small fraction of the raster engine's cost, which rasterizes a
// large turned shape row by row even where a clip leaves a thin band of it.
class QuadCoverage
{
public:
    // `quad` holds four corners in order (a closing repeat of the first is
    // ignored); `region` lies inside the picture.
    static void fill(QImage& image, const QPolygonF& quad, const QRegion& region);
};
