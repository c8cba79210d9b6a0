/*
 * Gives painters their drawing helpers on top of QPainter, from colour mixing to clouds, stars and
 * sparkles. The path builders only return an outline, which fill() then paints, while the shape
 * functions draw at once. Those that set a pen or brush leave it set, so a caller must not count
 * on its own surviving. Variation comes only from indexes, seeds and phases passed in, so equal
 * arguments give equal shapes.
 */
#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace ArtKit {

QColor mix(const QColor& a, const QColor& b, double share)
{
    // A share of 0 gives `a` and 1 gives `b`. It is not clamped, so callers must stay in that
    // range for the channels to be valid.
    const auto blend = [share](float x, float y) { return float(x * (1 - share) + y * share); };
    return QColor::fromRgbF(blend(a.redF(), b.redF()), blend(a.greenF(), b.greenF()), blend(a.blueF(), b.blueF()),
                            blend(a.alphaF(), b.alphaF()));
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

double scatter(int i, int seed)
{
    // Unsigned arithmetic wraps around by definition, which the mixing relies on. The products are
    // formed before the xor, and the + 1 lets seed 0 contribute too.
    unsigned x = unsigned(i) * 2654435761u ^ unsigned(seed + 1) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    // The remainder runs from 0 to 10006, so dividing by 10006 includes both 0 and 1.
    return (x % 10007) / 10006.0;
}

// One period is a phase of 1: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
double swing(double phase) { return std::sin(phase * 2 * M_PI); }

void fill(QPainter& p, const QPainterPath& path, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

void polygon(QPainter& p, const QPolygonF& corners, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(corners);
}

void disc(QPainter& p, QPointF centre, double radius, const QColor& color) { ellipse(p, centre, radius, radius, color); }

void ellipse(QPainter& p, QPointF centre, double rx, double ry, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, rx, ry);
}

void box(QPainter& p, const QRectF& rect, const QColor& color, double radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    if (radius > 0)
        p.drawRoundedRect(rect, radius, radius);
    else
        p.drawRect(rect);
}

void stroke(QPainter& p, const QPolygonF& line, double width, const QColor& color)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

void segment(QPainter& p, QPointF a, QPointF b, double width, const QColor& color) { stroke(p, QPolygonF({a, b}), width, color); }

void groundShadow(QPainter& p, QPointF centre, double rx, double ry)
{
    // Flat, like the rest of the art (and cheap to store, unlike a blur).
    ellipse(p, centre, rx, ry, QColor(0, 0, 0, 38));
}

void verticalGradient(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& color)
{
    // The gradient has the same radius as the ellipse below, so the colour reaches zero alpha just
    // at the rim and no edge shows.
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath cloud(QPointF base, double width, double height)
{
    QPainterPath path;
    // With the default odd-even rule the overlaps of the puffs would become holes.
    path.setFillRule(Qt::WindingFill);
    // The puffs all end above the base line, so the slab alone forms the flat bottom. The middle
    // puff rises 2.15 r: a height of 100 gives r = 50 and a top 107.5 above the base, slightly
    // more than asked for.
    const double r = height * 0.5;
    path.addRoundedRect(QRectF(base.x() - width / 2, base.y() - r * 1.1, width, r * 1.1), r * 0.55, r * 0.55);
    path.addEllipse(QPointF(base.x() - width * 0.22, base.y() - r * 0.9), r * 0.8, r * 0.8);
    path.addEllipse(QPointF(base.x() + width * 0.05, base.y() - r * 1.15), r, r);
    path.addEllipse(QPointF(base.x() + width * 0.28, base.y() - r * 0.75), r * 0.65, r * 0.65);
    return path;
}

QPainterPath foliage(QPointF centre, double rx, double ry, int seed)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(centre, rx * 0.8, ry * 0.8);
    const int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        // The seed turns the ring of puffs by 0.37 of their spacing, so different seeds give
        // different outlines.
        const double a = (i + 0.37 * seed) * 2 * M_PI / puffs;
        // For seeds from 0 up this runs from 0.38 to 0.46 in four steps. With the centres at 0.6,
        // the puffs reach 0.98 to 1.06 of the given radii.
        const double r = 0.38 + 0.08 * ((i * 7 + seed * 3) % 4) / 3.0;
        path.addEllipse(centre + QPointF(std::cos(a) * rx * 0.6, std::sin(a) * ry * 0.6), rx * r, ry * r);
    }
    return path;
}

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, as y grows downwards, and goes on in steps of 36 degrees, outer and
        // inner corners in turn.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        points << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath heart(QPointF c, double s)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s * 0.45);
    path.cubicTo(c.x() - s * 0.75, c.y() - s * 0.05, c.x() - s * 0.45, c.y() - s * 0.6, c.x(), c.y() - s * 0.25);
    path.cubicTo(c.x() + s * 0.45, c.y() - s * 0.6, c.x() + s * 0.75, c.y() - s * 0.05, c.x(), c.y() + s * 0.45);
    return path;
}

void wrapped(QPainter& p, double width, const std::function<void()>& draw)
{
    // `draw` runs three times and must draw the same each time. With a width of 500, a shape from
    // -10 to 20 comes in again at 490 to 520.
    for (const double dx : {0.0, -width, width}) {
        p.save();
        p.translate(dx, 0);
        draw();
        p.restore();
    }
}

void sparkles(QPainter& p, const QRectF& area, double phase, const QColor& color, int count)
{
    for (int i = 0; i < count; ++i) {
        // Fixed spots, each with its own beat: the same bytes on every run.
        const double u = std::fmod(i * 0.618034, 1.0), v = std::fmod(i * 0.381966 + 0.2, 1.0);
        // Runs from 0 to 1, shifted by 0.27 of a period from one sparkle to the next. The radius
        // thus goes from 0.014 to 0.049 of the area's width and the alpha from 120 to 255,
        // replacing the colour's own.
        const double beat = 0.5 + 0.5 * swing(phase + i * 0.27);
        const double r = area.width() * 0.035 * (0.4 + beat);
        fill(p, star(QPointF(area.left() + u * area.width(), area.top() + v * area.height()), r, r * 0.4),
             withAlpha(color, int(120 + 135 * beat)));
    }
}

} // namespace ArtKit
