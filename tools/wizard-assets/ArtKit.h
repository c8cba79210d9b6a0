#pragma once

#include "BrandPalette.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <functional>

class QPainter;

// What every illustration of the package shares: the brand's palette, the
// frame a painter draws, and the few flat shapes the subjects are built of.
// Painters draw in the picture's "hi" pixels; the caller scales for "lo".
namespace ArtKit {

namespace Palette {
// The brand's colours (those of its dashboard art) and the scenery's own.
using namespace BrandPalette;
inline const QColor berry{0xe6, 0x00, 0x55};
inline const QColor sky{0xd9, 0xea, 0xf6};
inline const QColor meadow{0xac, 0xbc, 0x76};
inline const QColor beige{0xeb, 0xe7, 0xe6};
inline const QColor sand{0xe8, 0xd2, 0xa0};
inline const QColor wood{0x9a, 0x6a, 0x3e};
inline const QColor asphalt{0x5a, 0x5a, 0x62};
inline const QColor night{0x10, 0x18, 0x40};
} // namespace Palette

// One frame of a picture: its size in "hi" pixels and where it stands in
// its sequence (t runs from 0 at the first frame to 1 at the last; a still
// has t = 0).
struct Frame
{
    QSizeF size;
    int index = 0;
    int count = 1;
    double t() const { return count > 1 ? double(index) / (count - 1) : 0.0; }
    // The phase of a looping sequence: the frame after the last is the first.
    double loop() const { return count > 1 ? double(index) / count : 0.0; }
    double w() const { return size.width(); }
    double h() const { return size.height(); }
};

using Painter = std::function<void(QPainter&, const Frame&)>;

QColor mix(const QColor& a, const QColor& b, double share);
QColor withAlpha(QColor color, int alpha);
double lerp(double a, double b, double t);
// A fixed number from 0 to 1 for `i` and `seed`: scatter that is the same
// on every run.
double scatter(int i, int seed);
// A smooth swing from -1 to 1 and back over one period of `phase`.
double swing(double phase);

void fill(QPainter& p, const QPainterPath& path, const QColor& color);
void polygon(QPainter& p, const QPolygonF& corners, const QColor& color);
void disc(QPainter& p, QPointF centre, double radius, const QColor& color);
void ellipse(QPainter& p, QPointF centre, double rx, double ry, const QColor& color);
void box(QPainter& p, const QRectF& rect, const QColor& color, double radius = 0);
// A stroke with round ends and joins: limbs, poles, ropes.
void stroke(QPainter& p, const QPolygonF& line, double width, const QColor& color);
void segment(QPainter& p, QPointF a, QPointF b, double width, const QColor& color);
// A see-through shadow on the ground under a thing.
void groundShadow(QPainter& p, QPointF centre, double rx, double ry);
void verticalGradient(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom);
// A glow that fades out towards its rim (sun halos, lamps).
void glow(QPainter& p, QPointF centre, double radius, const QColor& color);

// A cloud of overlapping puffs standing on a flat base.
QPainterPath cloud(QPointF baseCentre, double width, double height);
// A blob of foliage: circles packed into an oval.
QPainterPath foliage(QPointF centre, double rx, double ry, int seed);
// A five-pointed star and a heart, for sparkles and the pet's joy.
QPainterPath star(QPointF centre, double outer, double inner);
QPainterPath heart(QPointF centre, double size);

// Draws `draw` at x offsets 0, -width and +width: shapes that cross an edge
// come in again at the other, so copies laid side by side join invisibly.
void wrapped(QPainter& p, double width, const std::function<void()>& draw);

// Sparkles that twinkle with the phase: the selected states' flourish.
void sparkles(QPainter& p, const QRectF& area, double phase, const QColor& color, int count);

} // namespace ArtKit
