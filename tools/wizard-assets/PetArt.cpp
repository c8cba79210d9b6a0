/*
 * Paints the pets of the wizard as looping pictures, along with an empty basket and a row of
 * hearts. The function returned for a kind and a picked state calls one figure painter per frame,
 * and a picked figure gets sparkles on top. The three animals take their jump height from one
 * shared helper, move the origin to the feet and draw in fixed pixels from there, so negative y is
 * up. Later shapes cover earlier ones, which makes the order of the drawing calls part of the
 * picture.
 */
#include "PetArt.h"

#include <QPainter>

#include <cmath>

using namespace ArtKit;

namespace PetArt {
namespace {

const QColor HAMSTER(0xe0, 0x9a, 0x4c), DOG(0xc8, 0x8a, 0x50), HORSE(0x8a, 0x55, 0x30);
const QColor CREAM(0xfa, 0xee, 0xdc);

void eye(QPainter& p, QPointF c, double r)
{
    disc(p, c, r, Palette::darkGrey);
    disc(p, c - QPointF(r * 0.35, r * 0.35), r * 0.35, Palette::white);
}

// How high a picked pet is in its jump (0 on the ground).
double hop(const Frame& f, bool selected) { return selected ? 26 * std::abs(std::sin(M_PI * 2 * f.loop())) : 0; }

void hamster(QPainter& p, const Frame& f, bool selected)
{
    // The jump peaks at 26 pixels twice per loop, at 0.25 and 0.75, and is back at 0 at 0, 0.5 and
    // 1.
    const double ground = f.h() - 8, lift = hop(f, selected);
    // Drawn before the origin moves, so the shadow stays on the ground while the animal rises. It
    // narrows with the height, from 80 at rest to 54 at the top.
    groundShadow(p, QPointF(f.w() / 2, ground), 80 - lift, 9);
    for (int i = 0; i < 9; ++i)
        ellipse(p, QPointF(40 + i * 22, ground + 2), 14, 4, mix(Palette::sand, Palette::white, 0.3)); // bedding
    p.save();
    p.translate(f.w() / 2, ground - lift);
    // Breathing scales the trunk's ellipse alone; head, belly and paws keep their size.
    const double breathe = 1 + 0.03 * swing(f.loop());
    ellipse(p, QPointF(10, -52), 70 * breathe, 52 * breathe, HAMSTER);
    ellipse(p, QPointF(-10, -36), 42, 32, CREAM);
    disc(p, QPointF(-40, -70), 38, HAMSTER); // head
    ellipse(p, QPointF(-62, -58), 18, 14, CREAM); // cheek
    for (const double x : {-52.0, -18.0}) {
        disc(p, QPointF(x, -104), 12, HAMSTER);
        disc(p, QPointF(x, -104), 6, Palette::berry);
    }
    eye(p, QPointF(-52, -78), 6);
    const double twitch = 2 * swing(f.loop() * 2);
    disc(p, QPointF(-76, -66 + twitch * 0.3), 5, Palette::berry);
    // The whiskers are fixed at the snout and move at their tips alone, in step with the nose,
    // which takes 0.3 of the same twitch.
    for (const double dy : {-6.0, 2.0})
        segment(p, QPointF(-74, -62), QPointF(-100, -62 + dy + twitch), 1.5, Palette::darkGrey);
    for (const double x : {-30.0, 30.0})
        ellipse(p, QPointF(x, -4), 12, 6, Palette::berry); // paws
    if (selected) {
        ellipse(p, QPointF(-58, -40), 10, 14, Palette::darkGrey); // a seed in its paws
        ellipse(p, QPointF(-58, -42), 5, 9, Palette::white);
    }
    p.restore();
}

void dog(QPainter& p, const Frame& f, bool selected)
{
    const double ground = f.h() - 6, lift = hop(f, selected);
    groundShadow(p, QPointF(f.w() / 2, ground), 100 - lift, 9);
    p.save();
    p.translate(f.w() / 2 + 10, ground - lift);
    const double wag = (selected ? 28 : 18) * swing(f.loop() * (selected ? 2 : 1));
    // The tail has its own saved state, so that turning it about its root leaves the rest of the
    // dog upright.
    p.save();
    p.translate(70, -96);
    p.rotate(-40 + wag);
    stroke(p, QPolygonF({QPointF(0, 0), QPointF(26, -18), QPointF(40, -44)}), 13, DOG);
    p.restore();
    // The colour test darkens one leg of the four, the one at -26: -50 fails the second condition,
    // 44 and 64 the first. The body drawn next hides the tops of the legs.
    for (const double x : {-50.0, -26.0, 44.0, 64.0})
        box(p, QRectF(x - 9, -70, 18, 68), x < 0 && x > -40 ? mix(DOG, QColor(0, 0, 0), 0.15) : DOG, 8);
    ellipse(p, QPointF(8, -92), 82, 38, DOG);
    ellipse(p, QPointF(-14, -78), 40, 18, CREAM);
    // Head with a floppy ear, looking left.
    const double nod = 3 * swing(f.loop());
    // The head's origin moves without a save of its own; the last restore undoes it together with
    // the jump. Whatever is drawn from here on is in head coordinates and nods along, collar
    // included.
    p.translate(-72, -132 + nod);
    disc(p, QPointF(0, 0), 38, DOG);
    ellipse(p, QPointF(-34, 14), 26, 18, CREAM);
    disc(p, QPointF(-56, 8), 8, Palette::darkGrey);
    eye(p, QPointF(-12, -8), 6);
    ellipse(p, QPointF(16, 10), 14, 32, mix(DOG, QColor(0, 0, 0), 0.3));
    if (selected)
        ellipse(p, QPointF(-40, 34), 8, 13, Palette::berry); // tongue out
    box(p, QRectF(-6, 26, 36, 10), Palette::red, 4); // collar
    disc(p, QPointF(12, 40), 6, Palette::yellow);
    p.restore();
}

void horse(QPainter& p, const Frame& f, bool selected)
{
    // Half the jump of the other animals, 13 pixels at most, and the shadow keeps its width.
    const double ground = f.h() - 4, lift = hop(f, selected) * 0.5;
    groundShadow(p, QPointF(f.w() / 2, ground), 110, 9);
    p.save();
    p.translate(f.w() / 2 + 14, ground - lift);
    // Scaling after the move keeps the hooves on the ground and the jump in unscaled pixels; with
    // the two swapped, both would shrink.
    p.scale(0.8, 0.8); // a pony: the box is no higher than the dog's
    const double swish = 10 * swing(f.loop());
    p.save();
    p.translate(82, -118);
    p.rotate(20 + swish);
    ellipse(p, QPointF(6, 34), 12, 40, Palette::darkGrey);
    p.restore();
    // The hoof overlaps the leg's lower end and is a pixel wider on either side.
    for (const double x : {-58.0, -34.0, 52.0, 74.0}) {
        box(p, QRectF(x - 8, -92, 16, 88), HORSE, 7);
        box(p, QRectF(x - 9, -12, 18, 12), Palette::darkGrey, 3);
    }
    ellipse(p, QPointF(8, -116), 88, 40, HORSE);
    ellipse(p, QPointF(-10, -100), 46, 16, mix(HORSE, Palette::white, 0.15));
    // Neck and head lean forward, nodding.
    const double nod = (selected ? -8 : 4) * swing(f.loop());
    // Neck, head, ear and mane turn about this point at the base of the neck. The turn stays in
    // force until the last restore, so body parts have to be drawn before it.
    p.translate(-62, -140);
    p.rotate(-10 + nod);
    QPainterPath neck;
    neck.moveTo(-10, 20);
    neck.lineTo(24, 10);
    neck.lineTo(4, -66);
    neck.lineTo(-28, -60);
    neck.closeSubpath();
    fill(p, neck, HORSE);
    ellipse(p, QPointF(-30, -70), 38, 20, HORSE);
    ellipse(p, QPointF(-58, -64), 14, 13, mix(HORSE, Palette::white, 0.25));
    eye(p, QPointF(-26, -78), 5);
    QPainterPath ear;
    ear.moveTo(-4, -84);
    ear.lineTo(2, -108);
    ear.lineTo(10, -82);
    fill(p, ear, HORSE);
    stroke(p, QPolygonF({QPointF(-2, -86), QPointF(8, -60), QPointF(12, -30), QPointF(18, 4)}), 14, Palette::darkGrey); // mane
    p.restore();
}

// No pet: an empty basket with a cushion, and a ball that rolls to and fro.
void none(QPainter& p, const Frame& f, bool selected)
{
    const double ground = f.h() - 6;
    groundShadow(p, QPointF(f.w() / 2 - 20, ground), 100, 8);
    QPainterPath basket;
    basket.moveTo(20, ground - 80);
    basket.lineTo(200, ground - 80);
    basket.quadTo(196, ground, 110, ground);
    basket.quadTo(24, ground, 20, ground - 80);
    fill(p, basket, Palette::wood);
    for (int i = 0; i < 4; ++i)
        segment(p, QPointF(34, ground - 66 + i * 16), QPointF(186, ground - 66 + i * 16), 3, mix(Palette::wood, QColor(0, 0, 0), 0.2));
    // The cushion reaches from 100 to 68 above the ground and so hides the basket's straight upper
    // edge at 80.
    ellipse(p, QPointF(110, ground - 84), 92, 16, mix(Palette::teal, Palette::white, 0.3));
    // One value both shifts the ball and turns its stripe, which keeps rolling and turning in
    // step.
    const double roll = swing(f.loop());
    const double bounce = selected ? 40 * std::abs(std::sin(2 * M_PI * f.loop())) : 0;
    const QPointF ball(212 + 16 * roll, ground - 22 - bounce);
    disc(p, ball, 22, Palette::red);
    p.save();
    p.translate(ball);
    p.rotate(roll * 70);
    box(p, QRectF(-22, -4, 44, 8), Palette::white);
    p.restore();
}

} // namespace

// Kind and state are captured by value, so the painter can outlive this call. A new kind needs a
// case here, or its picture stays blank apart from the sparkles.
Painter pet(Kind kind, bool selected)
{
    return [kind, selected](QPainter& p, const Frame& f) {
        switch (kind) {
        case Kind::Hamster: hamster(p, f, selected); break;
        case Kind::Dog: dog(p, f, selected); break;
        case Kind::Horse: horse(p, f, selected); break;
        case Kind::None: none(p, f, selected); break;
        }
        // The figure painters restore what they save, so the sparkles use plain box coordinates,
        // here the upper 60 percent.
        if (selected)
            sparkles(p, QRectF(0, 0, f.w(), f.h() * 0.6), f.loop(), Palette::yellow, 5);
    };
}

Painter hearts()
{
    return [](QPainter& p, const Frame& f) {
        for (int i = 0; i < 3; ++i) {
            // The way travelled by one heart, a third of a loop apart from the next: at loop 0.5
            // the three stand at 0.5, 0.83 and 0.17.
            const double k = std::fmod(f.loop() + i / 3.0, 1.0);
            const QPointF c(f.w() * (0.3 + 0.2 * i) + 8 * swing(k), f.h() * (0.85 - 0.65 * k));
            // The heart grows from 30 to 54 while its opacity falls with the square of the way,
            // 191 of 255 at half way. It is all but invisible when it jumps back to the bottom.
            fill(p, heart(c, 30 + 24 * k), withAlpha(i == 1 ? Palette::berry : Palette::red, int(255 * (1 - k * k))));
        }
    };
}

} // namespace PetArt
