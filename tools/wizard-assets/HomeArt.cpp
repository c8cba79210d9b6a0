/*
 * Paints the housing scenes and their extras as functions that draw into whatever frame they are
 * given. home() chooses one of three scenes, which are put together from the small helpers for
 * windows, doors, chimneys, gables and shrubs. Within a scene the order of calls is the depth:
 * chimneys come before the roofs that hide their feet, and balcony and shrubs come after the
 * walls. Ground level is the frame's height, while many other positions are fixed numbers that
 * depend on each other. Smoke and keys take their movement from the frame's time alone and keep
 * nothing between frames.
 */
#include "HomeArt.h"

#include <QPainter>

#include <cmath>

using namespace ArtKit;

namespace HomeArt {
namespace {

const QColor GLASS = mix(Palette::sky, Palette::lightBlue, 0.3);
const QColor WARM_LIGHT(0xfb, 0xe3, 0x8c);
const QColor ROOF(0xa8, 0x4a, 0x2c);

// The rectangle is the glass alone; the white frame adds 4 on every side, so neighbours need that
// much extra room.
void window(QPainter& p, const QRectF& r, bool lit)
{
    box(p, r.adjusted(-4, -4, 4, 4), Palette::white, 4);
    box(p, r, lit ? WARM_LIGHT : GLASS, 2);
    segment(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), 3, Palette::white);
    segment(p, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), 3, Palette::white);
}

void door(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The frame surrounds the top and sides but not the bottom, where the door meets the ground.
    box(p, r.adjusted(-5, -5, 5, 0), Palette::white, 6);
    box(p, r, colour, 4);
    disc(p, QPointF(r.right() - 8, r.center().y() + 4), 3.5, Palette::yellow);
    box(p, QRectF(r.left() - 10, r.bottom(), r.width() + 20, 6), Palette::lightGrey, 2);
}

void chimney(QPainter& p, double x, double top, double roofY)
{
    // Must be drawn before the roof: roofY only has to lie below the slope, and the gable then
    // hides the straight lower end.
    box(p, QRectF(x - 14, top, 28, roofY - top), mix(ROOF, QColor(0, 0, 0), 0.25));
    box(p, QRectF(x - 18, top, 36, 8), Palette::darkGrey, 2);
}

// A house front with a gabled roof over it.
void gabled(QPainter& p, const QRectF& front, double roof, const QColor& wall, const QColor& tiles)
{
    box(p, front, wall);
    QPainterPath gable;
    // The roof hangs 14 over each side and starts 2 below the wall's top, so no seam shows between
    // them.
    gable.moveTo(front.left() - 14, front.top() + 2);
    gable.lineTo(front.center().x(), front.top() - roof);
    gable.lineTo(front.right() + 14, front.top() + 2);
    gable.closeSubpath();
    fill(p, gable, tiles);
    // A faint shadow under the eaves, drawn over the wall.
    box(p, QRectF(front.left(), front.top() + 2, front.width(), 8), withAlpha(QColor(0, 0, 0), 28));
}

void shrub(QPainter& p, QPointF base, double r)
{
    // The last number is taken from the position, so a shrub keeps it for as long as it stays
    // where it is.
    fill(p, foliage(base - QPointF(0, r * 0.7), r, r * 0.75, int(base.x()) % 5), Palette::darkGreen);
    fill(p, foliage(base - QPointF(r * 0.2, r * 0.85), r * 0.6, r * 0.45, 2), mix(Palette::darkGreen, Palette::green, 0.5));
}

// Scene 0: a block of flats with one lit window and a balcony in bloom:
// the user's own small flat.
void flat(QPainter& p, const Frame& f)
{
    const double b = f.h(), left = 90, right = f.w() - 90, top = 30;
    box(p, QRectF(left, top, right - left, b - top), mix(Palette::sand, Palette::white, 0.35));
    box(p, QRectF(left - 8, top - 14, right - left + 16, 18), Palette::grey, 3);
    box(p, QRectF(right - 40, top, 40, b - top), withAlpha(QColor(0, 0, 0), 20));
    // Floor 0 is the top one, as y grows downwards. Columns are 82 apart and floors 70, so the
    // first window is at (118, 56).
    for (int floor = 0; floor < 5; ++floor)
        for (int col = 0; col < 4; ++col) {
            const QRectF r(left + 28 + col * 82, top + 26 + floor * 70, 46, 40);
            // The two middle windows of the lowest floor are left out to make room for the
            // entrance.
            if (floor == 4 && (col == 1 || col == 2))
                continue;
            window(p, r, floor == 2 && col == 1);
        }
    // The balcony of the lit flat.
    const QRectF balcony(left + 96, top + 26 + 2 * 70 + 32, 74, 26);
    box(p, balcony, Palette::teal, 3);
    for (int i = 0; i < 4; ++i)
        disc(p, QPointF(balcony.left() + 12 + i * 17, balcony.top() - 2), 6, i % 2 ? Palette::berry : Palette::yellow);
    door(p, QRectF((left + right) / 2 - 30, b - 70, 60, 70), Palette::darkTeal);
    shrub(p, QPointF(left + 30, b), 34);
    shrub(p, QPointF(right - 26, b), 40);
}

// Scene 1: three houses joined in a row; the middle one, with its smoking
// chimney, is the user's.
void rowHouse(QPainter& p, const Frame& f)
{
    const double b = f.h(), width = 150, top = 150;
    const QColor walls[3] = {mix(Palette::orange, Palette::white, 0.55), mix(Palette::yellow, Palette::white, 0.45),
                             mix(Palette::lightBlue, Palette::white, 0.6)};
    // The middle front runs from 185 to 335 with its ridge at x 260 and y 88. The chimney rises to
    // 80, just above the ridge, and its foot at 120 disappears behind the roof.
    chimney(p, 272, 80, 120);
    for (int i = 0; i < 3; ++i) {
        // Each house starts where the last one ends, at 35, 185 and 335, so the walls touch.
        // Drawing from left to right lets each roof lap over its left neighbour.
        const double x = 35 + i * width;
        gabled(p, QRectF(x, top, width, b - top), 62, walls[i], i == 1 ? ROOF : mix(ROOF, Palette::darkGrey, 0.35));
        window(p, QRectF(x + 24, top + 36, 40, 44), i == 1);
        window(p, QRectF(x + 86, top + 36, 40, 44), false);
        window(p, QRectF(x + 88, b - 120, 40, 48), i == 1);
        door(p, QRectF(x + 26, b - 96, 46, 96), i == 1 ? Palette::red : Palette::darkTeal);
        disc(p, QPointF(x + width / 2, top - 24), 11, GLASS); // the attic's round window
    }
    shrub(p, QPointF(20, b), 30);
    shrub(p, QPointF(f.w() - 18, b), 32);
}

// Scene 2: a detached house with its own garden.
void detachedHouse(QPainter& p, const Frame& f)
{
    const double b = f.h();
    const QRectF front(110, 170, 300, b - 170);
    // At x 312 the roof's slope is at about y 95, so the chimney shows above it from 80 and its
    // foot at 130 is covered by the gable painted next.
    chimney(p, 312, 80, 130);
    gabled(p, front, 110, Palette::white, ROOF);
    box(p, QRectF(front.right() - 18, front.top(), 18, front.height()), withAlpha(QColor(0, 0, 0), 18));
    window(p, QRectF(front.left() + 34, front.top() + 40, 62, 58), true);
    window(p, QRectF(front.right() - 96, front.top() + 40, 62, 58), false);
    window(p, QRectF(front.right() - 96, b - 124, 62, 62), false);
    disc(p, QPointF(front.center().x(), front.top() - 46), 18, GLASS);
    door(p, QRectF(front.left() + 40, b - 110, 56, 110), Palette::darkTeal);
    // Garage at the side and a fence around the garden.
    box(p, QRectF(front.right(), b - 130, 90, 130), mix(Palette::sand, Palette::white, 0.4));
    box(p, QRectF(front.right() - 4, b - 140, 98, 14), Palette::darkGrey, 3);
    box(p, QRectF(front.right() + 14, b - 96, 62, 96), Palette::lightGrey, 3);
    for (int i = 0; i < 4; ++i)
        segment(p, QPointF(front.right() + 16, b - 84 + i * 22), QPointF(front.right() + 74, b - 84 + i * 22), 2,
                Palette::grey);
    // Pickets stand at 8, 24 and so on up to 88, which ends the fence before the house front at
    // 110; the rail is laid over them.
    for (double x = 8; x < 104; x += 16)
        box(p, QRectF(x, b - 46, 10, 46), Palette::white, 3);
    box(p, QRectF(4, b - 34, 100, 6), Palette::white);
    shrub(p, QPointF(60, b), 36);
}

} // namespace

Painter home(Kind kind)
{
    // The kind is captured by value, as the painter is used after this call has returned. The
    // homes ignore the frame's time and look the same in every frame.
    return [kind](QPainter& p, const Frame& f) {
        switch (kind) {
        case Kind::Flat: flat(p, f); break;
        case Kind::RowHouse: rowHouse(p, f); break;
        case Kind::DetachedHouse: detachedHouse(p, f); break;
        }
    };
}

Painter hedge()
{
    return [](QPainter& p, const Frame& f) {
        const double top = 50;
        // The solid body starts at y 80; the clumps are centred at 90 and rise to about 60, which
        // breaks up its straight top edge.
        box(p, QRectF(0, top + 30, f.w(), f.h() - top - 30), Palette::darkGreen, 0);
        for (int i = 0; i < 6; ++i)
            fill(p, foliage(QPointF(25 + i * 50, top + 40), 36, 30, i), i % 2 ? Palette::darkGreen : mix(Palette::darkGreen, Palette::green, 0.4));
        for (int i = 0; i < 9; ++i) {
            // The remainder by 3 staggers the blossoms over three heights, 14 apart.
            const QPointF c(18 + i * 33, top + 22 + (i % 3) * 14);
            for (int petal = 0; petal < 5; ++petal) {
                // Five petals 72 degrees apart on a circle of 5; the yellow middle comes last and
                // covers where they meet.
                const double a = petal * 2 * M_PI / 5;
                disc(p, c + QPointF(std::cos(a), std::sin(a)) * 5, 4, i % 2 ? Palette::white : Palette::berry);
            }
            disc(p, c, 3, Palette::yellow);
        }
    };
}

Painter smoke()
{
    return [](QPainter& p, const Frame& f) {
        for (int i = 0; i < 4; ++i) {
            // Each puff is a quarter of the loop behind the one above it.
            const double k = std::fmod(f.loop() + i * 0.25, 1.0);
            // The sway is multiplied by k, so each puff leaves from the same spot. At k = 1 its
            // centre is at y 28, which is also its radius, so it just touches the top edge.
            const QPointF c(f.w() / 2 + 10 * swing(k * 0.8) * k, f.h() - 12 - k * (f.h() - 40));
            // Halfway up a puff has a radius of 19 and an alpha of 110. It is fully transparent at
            // k = 1, which hides its jump back to the bottom.
            disc(p, c, 10 + 18 * k, withAlpha(Palette::white, int(220 * (1 - k))));
        }
    };
}

Painter keys()
{
    return [](QPainter& p, const Frame& f) {
        const double t = f.t();
        // Falls from 1 to 0 by t = 0.4, which brings the ring from y -38 down to 22, where it
        // stays.
        const double drop = 1 - std::min(1.0, t * 2.5);
        // Starts at 32 degrees and swings with shrinking width; both parts end at 0 when t is 1,
        // so the keys come to rest hanging straight.
        const double sway = 28 * std::cos(t * 3 * M_PI) * (1 - t) + 4 * (1 - t);
        const QPointF ring(f.w() / 2, 22 - drop * 60);
        glow(p, QPointF(f.w() / 2, f.h() / 2), f.w() * 0.5 * t, withAlpha(Palette::yellow, 90));
        // Ring, keys and fob are all drawn in this turned system, so they swing as one piece.
        p.save();
        p.translate(ring);
        p.rotate(sway);
        p.setPen(QPen(Palette::grey, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 14), 14, 14);
        for (const double angle : {-18.0, 22.0}) {
            // Saved for each key so that the second angle is not added to the first. The pivot 26
            // down lies near the ring's lowest point.
            p.save();
            p.translate(0, 26);
            p.rotate(angle);
            disc(p, QPointF(0, 16), 16, Palette::yellow);
            disc(p, QPointF(0, 16), 6, Palette::white);
            box(p, QRectF(-5, 28, 10, 74), Palette::yellow, 3);
            box(p, QRectF(4, 78, 12, 8), Palette::yellow, 2);
            box(p, QRectF(4, 92, 9, 8), Palette::yellow, 2);
            p.restore();
        }
        // The house-shaped fob: the new home's own key.
        p.translate(-34, 30);
        // Still inside the ring's swing, since the outer restore comes only after the fob.
        QPainterPath fob;
        fob.moveTo(0, -14);
        fob.lineTo(14, 0);
        fob.lineTo(14, 22);
        fob.lineTo(-14, 22);
        fob.lineTo(-14, 0);
        fob.closeSubpath();
        fill(p, fob, Palette::teal);
        p.restore();
    };
}

} // namespace HomeArt
