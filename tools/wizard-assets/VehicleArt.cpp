/*
 * Returns painters that draw vehicles, tyres, shoes and a bird from simple shapes. A painter keeps
 * just the kind, number or direction it was made with and takes size and time from the frame
 * passed to it, so nothing is remembered between frames. The drawing helpers share two pieces:
 * wheel() for tyres and spokes, and carBody() for car profiles, which also hands back where the
 * wheels belong. Later shapes cover earlier ones, so the order of the calls is part of the
 * picture. Motion comes from the loop value and has to end in the pose it began with.
 */
#include "VehicleArt.h"

#include <QPainter>

#include <cmath>

using namespace ArtKit;

namespace VehicleArt {
namespace {

// Also sets how far a wheel rolls in one clip: 360 / 6 = 60 degrees. More spokes make the wheels
// turn more slowly.
constexpr int SPOKES = 6;

// A wheel turned by `turn` (0 to 1: one spoke gap).
void wheel(QPainter& p, QPointF c, double r, double turn, bool thin)
{
    // The pen straddles its circle, so the ring runs from 0.86 r to exactly r. With r = 56 the pen
    // is 7.84 wide around a radius of 52.08, giving 48.16 to 56, and thin spokes end at that inner
    // edge.
    if (thin) {
        p.setPen(QPen(Palette::darkGrey, r * 0.14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.93, r * 0.93);
    } else {
        disc(p, c, r, Palette::darkGrey);
        disc(p, c, r * 0.62, Palette::lightGrey);
    }
    // The floor of 1.5 takes effect below a radius of 37.5; the bicycle's 56 gives 2.24.
    const double spokeWidth = thin ? std::max(1.5, r * 0.04) : r * 0.1;
    const QColor spoke = Palette::grey;
    for (int i = 0; i < SPOKES; ++i) {
        // With y pointing down, growing angles turn clockwise. At turn 0.5 spoke 0 stands at 30
        // degrees, and at turn 1 it stands where spoke 1 began. A negative turn rolls the other
        // way.
        const double a = (i + turn) * 2 * M_PI / SPOKES;
        segment(p, c, c + QPointF(std::cos(a), std::sin(a)) * r * (thin ? 0.86 : 0.55), spokeWidth, spoke);
    }
    // Comes last to cover the spokes' inner ends.
    disc(p, c, r * (thin ? 0.1 : 0.2), Palette::darkGrey);
}

// A car's profile facing right: bonnet, cabin and boot in one path.
struct CarShape
{
    // cabinFrom and cabinTo are fractions of the length; the other numbers are in picture units.
    // roof is the cabin's height on top of height, so the small car stands 62 + 52 = 114 above its
    // lower edge.
    double length, height, cabinFrom, cabinTo, roof, wheelR;
    QColor paint;
};

// Reads just the left and bottom edges of the area; the size comes from the shape. Fills both
// entries of wheels with the axle centres but draws no tyres, so the caller must pass room for
// two.
void carBody(QPainter& p, const QRectF& area, const CarShape& s, QPointF wheels[2])
{
    const double x = area.left(), bottom = area.bottom() - s.wheelR * 0.55, top = bottom - s.height;
    const double roofTop = top - s.roof;
    QPainterPath body;
    // Runs along the sill to the front, over bonnet, roof and boot, and ends on its starting
    // point, so the path needs no explicit close.
    body.moveTo(x + 8, bottom);
    body.lineTo(x + s.length - 6, bottom);
    body.quadTo(x + s.length + 2, bottom, x + s.length, top + s.height * 0.35);
    body.quadTo(x + s.length - 6, top, x + s.length * s.cabinTo + 24, top);
    body.lineTo(x + s.length * s.cabinTo, roofTop + 6);
    body.quadTo(x + s.length * s.cabinTo - 8, roofTop, x + s.length * s.cabinTo - 22, roofTop);
    body.lineTo(x + s.length * s.cabinFrom + 18, roofTop);
    body.quadTo(x + s.length * s.cabinFrom + 4, roofTop, x + s.length * s.cabinFrom - 8, top);
    body.lineTo(x + 14, top + 4);
    body.quadTo(x, top + 6, x, top + s.height * 0.5);
    body.quadTo(x, bottom, x + 8, bottom);
    fill(p, body, s.paint);
    // Windows, split by the pillar between the doors.
    const double mid = x + s.length * (s.cabinFrom + s.cabinTo) / 2;
    QPainterPath glass;
    glass.moveTo(x + s.length * s.cabinFrom + 2, top - 2);
    glass.lineTo(x + s.length * s.cabinFrom + 20, roofTop + 7);
    glass.lineTo(x + s.length * s.cabinTo - 20, roofTop + 7);
    glass.lineTo(x + s.length * s.cabinTo + 8, top - 2);
    glass.closeSubpath();
    fill(p, glass, mix(Palette::sky, Palette::lightBlue, 0.35));
    // Painted over the glass in the body colour. It ends at top + 4, overlapping the body so that
    // no gap shows below the window.
    box(p, QRectF(mid - 4, roofTop + 4, 8, top - roofTop), s.paint);
    // The body's shaded lower half, a door line and the lights.
    box(p, QRectF(x + 6, bottom - s.height * 0.32, s.length - 12, s.height * 0.32), withAlpha(QColor(0, 0, 0), 30), 6);
    segment(p, QPointF(mid, top + 4), QPointF(mid, bottom - 6), 2, withAlpha(QColor(0, 0, 0), 60));
    box(p, QRectF(x + s.length - 14, top + s.height * 0.28, 12, 9), Palette::yellow, 4);
    box(p, QRectF(x + 2, top + s.height * 0.3, 9, 8), Palette::red, 3);
    for (int i = 0; i < 2; ++i) {
        // On the small car the axles sit at 50 and 200 of its 250 length, level with the sill.
        wheels[i] = QPointF(x + s.length * (i == 0 ? 0.2 : 0.8), bottom);
        // The arch is wider than the tyre, so a dark rim of 0.18 wheel radii stays visible once a
        // tyre is laid on it.
        disc(p, wheels[i], s.wheelR * 1.18, mix(s.paint, QColor(0, 0, 0), 0.45));
    }
}

CarShape carOf(Kind kind)
{
    switch (kind) {
    case Kind::SmallCar: return {250, 62, 0.22, 0.7, 52, 30, Palette::yellow};
    case Kind::MiddleCar: return {300, 60, 0.25, 0.68, 50, 32, Palette::teal};
    default: return {340, 70, 0.24, 0.7, 58, 34, Palette::darkBlue};
    }
}

void car(QPainter& p, const Frame& f, Kind kind)
{
    const CarShape shape = carOf(kind);
    const double x = (f.w() - shape.length) / 2;
    QPointF wheels[2];
    groundShadow(p, QPointF(f.w() / 2, f.h() - 6), shape.length * 0.6, 10);
    p.save();
    // Doubling the loop gives two rocks per clip and still meets at the ends. The shadow is drawn
    // before this shift and stays put.
    p.translate(0, 1.2 * swing(f.loop() * 2));
    // The 0.45 here and the 0.55 in carBody() add up to one wheel radius, so the tyres touch h -
    // 6. For the small car the area ends at h - 19.5, the axles lie at h - 36, and a radius of 30
    // reaches h - 6.
    carBody(p, QRectF(x, 0, shape.length, f.h() - 6 - shape.wheelR * 0.45), shape, wheels);
    p.restore();
    // Drawn after the restore, so the tyres stay on the ground while the body rocks above them.
    for (const QPointF& c : wheels)
        wheel(p, c, shape.wheelR, f.loop(), false);
}

void bicycle(QPainter& p, const Frame& f)
{
    const double r = 56, y = f.h() - 6 - r;
    const QPointF back(f.w() / 2 - 88, y), front(f.w() / 2 + 88, y);
    groundShadow(p, QPointF(f.w() / 2, f.h() - 6), 150, 8);
    for (const QPointF& c : {back, front})
        wheel(p, c, r, f.loop(), true);
    const QPointF crank(f.w() / 2 - 8, y), seat(f.w() / 2 - 30, y - 72), head(f.w() / 2 + 58, y - 80);
    const QColor frame = Palette::berry;
    // Returning to the first point closes the rear triangle.
    stroke(p, QPolygonF({back, crank, seat, back}), 7, frame);
    stroke(p, QPolygonF({seat + QPointF(6, 8), head + QPointF(0, 10), crank}), 7, frame);
    segment(p, head, front, 7, frame);
    segment(p, seat, seat + QPointF(-6, -14), 6, Palette::darkGrey);
    ellipse(p, seat + QPointF(-8, -16), 20, 6, Palette::darkGrey);
    stroke(p, QPolygonF({head, head + QPointF(-6, -16), head + QPointF(16, -20)}), 6, Palette::darkGrey);
    // The single crank arm has no twin to land on, unlike a spoke, so it makes a full turn per
    // clip to join.
    const double a = f.loop() * 2 * M_PI;
    disc(p, crank, 12, Palette::grey);
    segment(p, crank, crank + QPointF(std::cos(a), std::sin(a)) * 20, 5, Palette::darkGrey);
    box(p, QRectF(front.x() + 16, y - 60, 14, 10), Palette::yellow, 4);
}

void motorbike(QPainter& p, const Frame& f)
{
    const double r = 44, y = f.h() - 6 - r;
    const QPointF back(f.w() / 2 - 100, y), front(f.w() / 2 + 104, y);
    groundShadow(p, QPointF(f.w() / 2, f.h() - 6), 160, 9);
    for (const QPointF& c : {back, front})
        wheel(p, c, r, f.loop(), false);
    // The wheels are already painted, so just the parts from here on shake, and they cover the
    // tyres.
    p.save();
    p.translate(0, swing(f.loop() * 2));
    QPainterPath body;
    body.moveTo(back + QPointF(10, -22));
    body.lineTo(back + QPointF(70, -56));
    body.quadTo(f.w() / 2 + 30, y - 96, f.w() / 2 + 62, y - 66);
    body.lineTo(f.w() / 2 + 40, y - 18);
    body.lineTo(back + QPointF(48, -10));
    body.closeSubpath();
    fill(p, body, Palette::red);
    ellipse(p, QPointF(f.w() / 2 - 30, y - 64), 46, 11, Palette::darkGrey); // the seat
    segment(p, QPointF(f.w() / 2 + 62, y - 66), front, 9, Palette::grey);
    stroke(p, QPolygonF({QPointF(f.w() / 2 + 62, y - 66), QPointF(f.w() / 2 + 70, y - 96), QPointF(f.w() / 2 + 50, y - 104)}),
           7, Palette::darkGrey);
    disc(p, QPointF(f.w() / 2 + 84, y - 78), 11, Palette::yellow);
    box(p, QRectF(back.x() + 10, y - 14, 90, 12), Palette::lightGrey, 6); // the exhaust
    box(p, QRectF(f.w() / 2 - 20, y - 38, 56, 32), Palette::darkGrey, 8); // the engine
    p.restore();
}

void bus(QPainter& p, const Frame& f)
{
    const double bottom = f.h() - 32, top = 22, left = 12, right = f.w() - 12;
    groundShadow(p, QPointF(f.w() / 2, f.h() - 6), 180, 10);
    p.save();
    p.translate(0, swing(f.loop() * 2));
    box(p, QRectF(left, top, right - left, bottom - top), Palette::yellow, 18);
    box(p, QRectF(left, bottom - 40, right - left, 40), Palette::orange, 10);
    // Windows repeat every 58, leaving gaps of 10. The last one ends at 306 and the door starts at
    // w - 64, so the two stay apart from a width of 370 up.
    for (int i = 0; i < 5; ++i)
        box(p, QRectF(left + 14 + i * 58, top + 18, 48, 54), mix(Palette::sky, Palette::lightBlue, 0.35), 6);
    box(p, QRectF(right - 52, top + 18, 38, bottom - top - 30), mix(Palette::sky, Palette::lightBlue, 0.5), 6); // door
    segment(p, QPointF(right - 33, top + 22), QPointF(right - 33, bottom - 14), 2, Palette::darkGrey);
    box(p, QRectF(right - 10, bottom - 34, 8, 12), Palette::white, 3);
    box(p, QRectF(left + 30, top - 10, 80, 12), Palette::darkGrey, 4); // the roof vent
    p.restore();
    // Arches and wheels are outside the rocking part; the arch goes first, so the tyre lies on top
    // of it.
    for (const double x : {left + 66, right - 86}) {
        disc(p, QPointF(x, bottom + 2), 30, mix(Palette::orange, QColor(0, 0, 0), 0.5));
        wheel(p, QPointF(x, bottom + 2), 26, f.loop(), false);
    }
}

// Two sneakers stepping by turns along a trail of footprints.
void walker(QPainter& p, const Frame& f)
{
    const double ground = f.h() - 12;
    for (int i = 0; i < 5; ++i)
        ellipse(p, QPointF(30 + i * 70, ground + 3 - (i % 2) * 8), 16, 5, withAlpha(Palette::darkGrey, 60));
    for (int side = 0; side < 2; ++side) {
        // The shoes are half a loop apart, so they take turns.
        const double phase = f.loop() + side * 0.5;
        // Negative values are cut to zero, which keeps the shoe on the ground for that part of its
        // step.
        const double lift = std::max(0.0, swing(phase)) * 26;
        const double x = f.w() / 2 - 70 + side * 90 + 20 * std::cos(phase * 2 * M_PI);
        p.save();
        p.translate(x, ground - lift);
        // Tips the toe up with the lift: a lift of 26 turns the shoe by 10.4 degrees.
        p.rotate(-lift * 0.4);
        QPainterPath shoe;
        shoe.moveTo(-50, 0);
        shoe.lineTo(44, 0);
        shoe.quadTo(62, 0, 56, -20);
        shoe.quadTo(36, -26, 10, -46);
        shoe.lineTo(-40, -52);
        shoe.quadTo(-52, -30, -50, 0);
        fill(p, shoe, side == 0 ? Palette::teal : Palette::lightBlue);
        box(p, QRectF(-52, -8, 112, 9), Palette::white, 4);
        for (int lace = 0; lace < 3; ++lace)
            segment(p, QPointF(-14 + lace * 10, -44 + lace * 7), QPointF(-2 + lace * 10, -38 + lace * 7), 3, Palette::white);
        p.restore();
    }
}

} // namespace

Painter vehicle(Kind kind)
{
    return [kind](QPainter& p, const Frame& f) {
        // There is no default, so a new Kind draws nothing until it gets a case here.
        switch (kind) {
        case Kind::Bicycle: bicycle(p, f); break;
        case Kind::Motorbike: motorbike(p, f); break;
        case Kind::Bus: bus(p, f); break;
        case Kind::SmallCar:
        case Kind::MiddleCar:
        case Kind::BigCar: car(p, f, kind); break;
        case Kind::Walker: walker(p, f); break;
        }
    };
}

Painter streetCar(int number)
{
    return [number](QPainter& p, const Frame& f) {
        // The tyres' centres the wizard sets, relative to the body.
        const bool first = number == 1;
        // Numbers other than 1 get the second car.
        const CarShape shape = first ? CarShape{420, 80, 0.26, 0.66, 62, 35, Palette::red}
                                     : CarShape{420, 62, 0.22, 0.62, 50, 30, Palette::teal};
        // The axles' distance from the top of the picture. Adding 0.55 wheel radii to the area
        // below cancels what carBody() takes off, so the first car's centres land at (84, 155) and
        // (336, 155).
        const double axle = first ? 155 : 110;
        if (!first) {
            // Maps x to w - x, so the right-facing profile faces left and its axles move to w - 84
            // and w - 336.
            p.translate(f.w(), 0);
            p.scale(-1, 1);
        }
        QPointF wheels[2];
        carBody(p, QRectF(0, 0, shape.length, axle + shape.wheelR * 0.55), shape, wheels);
    };
}

Painter tyre(bool clockwise)
{
    return [clockwise](QPainter& p, const Frame& f) {
        // The radius comes from the width alone, so the frame should be square. The tyre stays one
        // unit inside its edge.
        const double r = f.w() / 2;
        wheel(p, QPointF(r, r), r - 1, clockwise ? f.loop() : -f.loop(), false);
    };
}

Painter bird()
{
    return [](QPainter& p, const Frame& f) {
        const QPointF c(f.w() / 2, f.h() / 2 + 4);
        const double flap = swing(f.loop());
        for (const double s : {-1.0, 1.0}) {
            QPainterPath wing;
            // The fixed -6 and +4 hold the wing's two curves apart, so it keeps some thickness
            // when flap is 0. At flap 1 the tip is 20 above the body, at -1 it is 20 below.
            wing.moveTo(c);
            wing.quadTo(c + QPointF(s * 16, -14 * flap - 6), c + QPointF(s * 34, -20 * flap));
            wing.quadTo(c + QPointF(s * 18, -4 * flap + 4), c + QPointF(0, 4));
            fill(p, wing, Palette::darkGrey);
        }
        ellipse(p, c, 9, 6, Palette::darkGrey);
        disc(p, c + QPointF(8, -4), 4.5, Palette::darkGrey);
        QPainterPath beak;
        beak.moveTo(c + QPointF(12, -5));
        beak.lineTo(c + QPointF(18, -3));
        beak.lineTo(c + QPointF(12, -2));
        fill(p, beak, Palette::orange);
    };
}

} // namespace VehicleArt
