/*
 * Paints the layers of a view from orbit: the night sky, stars, air, clouds and globe, and three
 * bodies that stand above the middle. Each function returns a painter that works from the frame's
 * size alone and ignores its position in the loop, so the pictures are still. The layers are laid
 * out around the centre with half the width as radius, which presumes a square. The bodies are
 * placed in a box at the top middle instead, so that turning the square carries them round.
 */
#include "SpaceArt.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace ArtKit;

namespace SpaceArt {
namespace {

QPointF centreOf(const Frame& f) { return {f.w() / 2, f.h() / 2}; }

// A disc over the whole square that fades out at its rim.
void fadingDisc(QPainter& p, const Frame& f, const QColor& middle, double at, const QColor& inner)
{
    // Half the width serves as the radius in both directions.
    const double r = f.w() / 2;
    QRadialGradient gradient(centreOf(f), r);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(at, middle);
    // The rim stop is the middle colour at zero opacity, so the disc fades out without shifting in
    // hue.
    gradient.setColorAt(1, withAlpha(middle, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centreOf(f), r, r);
}

// The body's box at the top middle of the square.
QRectF bodyBox(const Frame& f, double body) { return {f.w() / 2 - body / 2, 0, body, body}; }

} // namespace

Painter space()
{
    return [](QPainter& p, const Frame& f) { fadingDisc(p, f, Palette::night, 0.8, mix(Palette::night, Palette::darkBlue, 0.6)); };
}

Painter stars(int count)
{
    return [count](QPainter& p, const Frame& f) {
        const double r = f.w() / 2;
        for (int i = 0; i < count; ++i) {
            // A sunflower spiral spreads them evenly.
            const double angle = i * 2.39996, distance = r * std::sqrt((i + 0.5) / count);
            // The square root in the distance gives each star an equal share of the area. With 100
            // stars the first is at 0.07 of the radius and the last at 0.997.
            const QPointF c = centreOf(f) + QPointF(std::cos(angle), std::sin(angle)) * distance;
            const double size = 1.2 + 2.2 * scatter(i, 3);
            // Every ninth one, beginning with the innermost, is a larger pointed star; the others
            // are translucent dots.
            if (i % 9 == 0)
                fill(p, star(c, size * 3, size * 1.1), mix(Palette::yellow, Palette::white, 0.6));
            else
                disc(p, c, size, withAlpha(Palette::white, int(150 + 100 * scatter(i, 8))));
        }
    };
}

Painter atmosphere()
{
    return [](QPainter& p, const Frame& f) {
        fadingDisc(p, f, withAlpha(mix(Palette::lightBlue, Palette::sky, 0.5), 190), 0.75, mix(Palette::lightBlue, Palette::white, 0.5));
    };
}

Painter sun(double body)
{
    return [body](QPainter& p, const Frame& f) {
        const QRectF b = bodyBox(f, body);
        const double r = body / 2;
        // Twelve rays, 30 degrees apart. For a body of 100 the radius is 50: the disc ends at 31
        // and the rays run from 36 to 47.5, which leaves a gap between them.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const QPointF dir(std::cos(a), std::sin(a));
            segment(p, b.center() + dir * r * 0.72, b.center() + dir * r * 0.95, r * 0.12, Palette::orange);
        }
        disc(p, b.center(), r * 0.62, Palette::yellow);
        disc(p, b.center() - QPointF(r * 0.15, r * 0.15), r * 0.32, mix(Palette::yellow, Palette::white, 0.4));
    };
}

Painter moon(double body)
{
    return [body](QPainter& p, const Frame& f) {
        const QRectF b = bodyBox(f, body);
        const double r = body / 2;
        glow(p, b.center(), r, withAlpha(Palette::white, 60));
        disc(p, b.center(), r * 0.78, mix(Palette::lightGrey, Palette::sand, 0.25));
        // The craters' offsets are centred on the moon: a scatter value of 0, 0.5 or 1 puts one at
        // -0.4, 0 or 0.4 of the radius.
        for (int i = 0; i < 4; ++i)
            disc(p, b.center() + QPointF(r * (0.4 * scatter(i, 1) - 0.2) * 2, r * (0.4 * scatter(i, 2) - 0.2) * 2),
                 r * (0.1 + 0.08 * scatter(i, 4)), mix(Palette::lightGrey, Palette::grey, 0.35));
    };
}

Painter balloon(double body)
{
    return [body](QPainter& p, const Frame& f) {
        const QRectF b = bodyBox(f, body);
        const double r = body * 0.36;
        const QPointF c(b.center().x(), b.top() + r + 2);
        QPainterPath envelope;
        // The outline starts at the lower tip, climbs the left side to the top and comes down the
        // right as its mirror image.
        envelope.moveTo(c + QPointF(0, r * 1.35));
        envelope.cubicTo(c + QPointF(-r * 1.5, r * 0.4), c + QPointF(-r, -r * 1.05), c + QPointF(0, -r));
        envelope.cubicTo(c + QPointF(r, -r * 1.05), c + QPointF(r * 1.5, r * 0.4), c + QPointF(0, r * 1.35));
        fill(p, envelope, Palette::orange);
        QPainterPath stripe;
        stripe.addEllipse(c, r * 0.38, r * 1.05);
        // Cutting the ellipse with the envelope keeps the stripe from sticking out past the
        // outline.
        fill(p, stripe.intersected(envelope), Palette::red);
        for (const double s : {-1.0, 1.0})
            segment(p, c + QPointF(s * r * 0.3, r * 1.3), c + QPointF(s * r * 0.25, r * 1.75), 1.5, Palette::darkGrey);
        // Drawn after the ropes, whose lower ends at 1.75 radii it covers from 1.7 on.
        box(p, QRectF(c.x() - r * 0.3, c.y() + r * 1.7, r * 0.6, r * 0.42), Palette::wood, 2);
    };
}

Painter cloudRing(int count)
{
    return [count](QPainter& p, const Frame& f) {
        const double r = f.w() / 2;
        for (int i = 0; i < count; ++i) {
            const double a = i * 2 * M_PI / count + 0.4 * scatter(i, 7);
            const double d = r * (0.8 + 0.12 * scatter(i, 2));
            p.save();
            p.translate(centreOf(f) + QPointF(std::cos(a), std::sin(a)) * d);
            // Converts to degrees and adds a quarter turn, so that a cloud's upper side faces
            // outwards: at the top of the ring, at -90 degrees, the rotation is 0, at the right it
            // is 90.
            p.rotate(a * 180 / M_PI + 90);
            const double w = 40 + 30 * scatter(i, 5);
            fill(p, cloud(QPointF(0, 0), w, w * 0.45), withAlpha(Palette::white, 230));
            p.restore();
        }
    };
}

Painter planet()
{
    return [](QPainter& p, const Frame& f) {
        const QPointF c = centreOf(f);
        // Two pixels of margin keep the smoothed rim off the picture's edge.
        const double r = f.w() / 2 - 2;
        disc(p, c, r, Palette::lightBlue);
        QPainterPath globe;
        globe.addEllipse(c, r, r);
        // Continents: blobs of land clipped to the globe.
        QPainterPath land;
        // With the default odd-even rule, overlapping blobs would cut holes into each other.
        land.setFillRule(Qt::WindingFill);
        for (int i = 0; i < 6; ++i) {
            const double a = i * 1.05 + scatter(i, 3);
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * (0.35 + 0.5 * scatter(i, 9));
            land.addPath(foliage(at, r * (0.22 + 0.12 * scatter(i, 4)), r * (0.16 + 0.1 * scatter(i, 6)), i));
        }
        fill(p, land.intersected(globe), Palette::green);
        // The land shifted by 2 percent of the radius, less the land itself, leaves a thin shadow
        // along the lower right coasts.
        fill(p, land.intersected(globe).translated(r * 0.02, r * 0.02).subtracted(land), withAlpha(Palette::darkGreen, 120));
        // The light comes from the upper left. With a radius of 100 the shade is clear at 96
        // pixels from the highlight and darkens towards the opposite rim, about 149 away.
        QRadialGradient shade(c - QPointF(r * 0.35, r * 0.35), r * 1.6);
        shade.setColorAt(0, withAlpha(Palette::white, 60));
        shade.setColorAt(0.6, withAlpha(Palette::white, 0));
        shade.setColorAt(1, withAlpha(Palette::night, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(c, r, r);
    };
}

} // namespace SpaceArt
