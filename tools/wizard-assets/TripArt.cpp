/*
 * Paints the pictures for three kinds of trip: the postcard's front and back, a scene that livens
 * up when picked, a small figure to drift past, and a written greeting. Each public function
 * returns a painter that captures its choices by value and, where there is a kind, picks the
 * matching drawing per frame. The postcard views take a rectangle, scale their layout mostly by
 * its size and rely on the caller's clipping. The scenes use fixed pixels measured up from a
 * ground or water line near the bottom. Everything is painted from back to front, so moving a call
 * changes what covers what.
 */
#include "TripArt.h"

#include <QFont>
#include <QPainter>

#include <cmath>

using namespace ArtKit;

namespace TripArt {
namespace {

const QColor SEA = mix(Palette::lightBlue, Palette::barBlue, 0.25);
const QColor FIR = mix(Palette::darkGreen, Palette::darkTeal, 0.4);
// The white margin of the postcard, in pixels on each side.
constexpr double BORDER = 18;

void waves(QPainter& p, double left, double right, double y, double phase, const QColor& colour)
{
    // A crest is 20 pixels wide and starts 40 after the one before; the phase shifts the whole row
    // sideways together. The last crest may reach past the right end: from 0 to 100 they start at
    // 0, 40 and 80.
    for (double x = left; x < right; x += 40) {
        const double dx = 10 * swing(phase);
        stroke(p, QPolygonF({QPointF(x + dx, y), QPointF(x + dx + 10, y - 5), QPointF(x + dx + 20, y)}), 3, colour);
    }
}

void fir(QPainter& p, QPointF base, double h)
{
    box(p, QRectF(base.x() - h * 0.04, base.y() - h * 0.2, h * 0.08, h * 0.2), QColor(0x7a, 0x52, 0x34));
    // The crown begins at 0.15 of the height and the trunk reaches up to 0.2, so no gap shows
    // between them.
    QPolygonF crown({base + QPointF(-h * 0.25, -h * 0.15), base + QPointF(0, -h), base + QPointF(h * 0.25, -h * 0.15)});
    QPainterPath path;
    path.addPolygon(crown);
    fill(p, path, FIR);
}

void palm(QPainter& p, QPointF base, double h)
{
    stroke(p, QPolygonF({base, base + QPointF(h * 0.08, -h * 0.5), base + QPointF(h * 0.02, -h)}), h * 0.06, Palette::wood);
    for (int i = 0; i < 5; ++i) {
        // The five leaves fan out from left over the top to right, as y grows downwards and the
        // sine is negative in between. Leaf 2 is at 270 degrees and points straight up.
        const double a = M_PI + i * M_PI / 4;
        const QPointF top = base + QPointF(h * 0.02, -h);
        QPainterPath leaf;
        leaf.moveTo(top);
        leaf.quadTo(top + QPointF(std::cos(a) * h * 0.3, std::sin(a) * h * 0.3 - h * 0.15),
                    top + QPointF(std::cos(a) * h * 0.5, std::sin(a) * h * 0.3 + h * 0.05));
        // Returns to the top of the trunk by a different control point; the space between the two
        // curves is the leaf's width.
        leaf.quadTo(top + QPointF(std::cos(a) * h * 0.25, std::sin(a) * h * 0.2), top);
        fill(p, leaf, Palette::darkGreen);
    }
}

void lakeside(QPainter& p, const QRectF& r)
{
    verticalGradient(p, r, mix(Palette::lightBlue, Palette::white, 0.45), Palette::sky);
    QPainterPath peaks;
    // Odd steps reach up to 0.22 of the height and even ones stay at 0.5, which gives three
    // summits. The outline closes at 0.6, below the meadow's upper edge at 0.52, so the meadow
    // covers the seam.
    peaks.moveTo(r.left(), r.top() + r.height() * 0.55);
    for (int i = 0; i <= 6; ++i)
        peaks.lineTo(r.left() + r.width() * i / 6.0, r.top() + r.height() * (i % 2 ? 0.22 : 0.5));
    peaks.lineTo(r.right(), r.top() + r.height() * 0.6);
    peaks.lineTo(r.left(), r.top() + r.height() * 0.6);
    fill(p, peaks, mix(Palette::barBlue, Palette::white, 0.55));
    box(p, QRectF(r.left(), r.top() + r.height() * 0.52, r.width(), r.height() * 0.48), Palette::meadow);
    QPainterPath lake;
    // The lake's right end is at 0.72 + 0.36 = 1.08 of the width; the postcard's clipping cuts it
    // off at the picture's edge.
    lake.addEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.74), r.width() * 0.36, r.height() * 0.2);
    fill(p, lake, SEA);
    for (int i = 0; i < 9; ++i)
        fir(p, QPointF(r.left() + 20 + i * r.width() / 9.0, r.top() + r.height() * 0.56), 90 + 30 * scatter(i, 4));
    disc(p, QPointF(r.left() + r.width() * 0.82, r.top() + r.height() * 0.16), 34, Palette::yellow);
}

void seaside(QPainter& p, const QRectF& r)
{
    verticalGradient(p, r, mix(Palette::lightBlue, Palette::white, 0.3), mix(Palette::sky, Palette::white, 0.4));
    disc(p, QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.2), 38, Palette::yellow);
    box(p, QRectF(r.left(), r.top() + r.height() * 0.46, r.width(), r.height() * 0.54), SEA);
    // The row starts 260 pixels in, as the hill painted afterwards covers much of the left side.
    // The phase is fixed, so the water stands still.
    waves(p, r.left() + 260, r.right(), r.top() + r.height() * 0.6, 0, withAlpha(Palette::white, 160));
    // A town of white houses with blue domes on the hill at the left.
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.top() + r.height() * 0.32);
    hill.cubicTo(r.left() + 180, r.top() + r.height() * 0.28, r.left() + 300, r.top() + r.height() * 0.55, r.left() + 340, r.bottom());
    hill.closeSubpath();
    fill(p, hill, Palette::sand);
    for (int i = 0; i < 7; ++i) {
        // Four houses in the upper row and three in the lower: house 5 is in column 1 of row 1, 78
        // pixels from the left and at half the height.
        const QRectF house(r.left() + 14 + (i % 4) * 64, r.top() + r.height() * (0.36 + 0.14 * (i / 4)), 52, 44);
        box(p, house, Palette::white, 3);
        box(p, QRectF(house.left() + 18, house.top() + 16, 14, 18), SEA, 2);
        // Houses 0, 3 and 6 get a dome, centred on the roof line so that its lower half lies on
        // the wall.
        if (i % 3 == 0)
            ellipse(p, QPointF(house.center().x(), house.top()), 20, 18, Palette::barBlue);
    }
    // Painted last, so the sand covers the foot of the hill and the near edge of the sea.
    QPainterPath beach;
    beach.moveTo(r.left() + 200, r.bottom());
    beach.quadTo(r.left() + 420, r.top() + r.height() * 0.76, r.right(), r.top() + r.height() * 0.8);
    beach.lineTo(r.right(), r.bottom());
    beach.closeSubpath();
    fill(p, beach, mix(Palette::sand, Palette::white, 0.3));
}

void ocean(QPainter& p, const QRectF& r)
{
    verticalGradient(p, r, mix(Palette::orange, Palette::berry, 0.3), mix(Palette::yellow, Palette::white, 0.5));
    glow(p, QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.5), 120, withAlpha(Palette::yellow, 200));
    disc(p, QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.5), 46, mix(Palette::yellow, Palette::white, 0.3));
    // The sea starts at 0.52 of the height, just below the sun's centre at 0.5, and hides the
    // sun's lower part so that it seems to sink.
    box(p, QRectF(r.left(), r.top() + r.height() * 0.52, r.width(), r.height() * 0.48), mix(SEA, Palette::darkBlue, 0.3));
    // Each row starts 14 pixels further right with another phase, so the crests don't line up in
    // columns.
    for (int row = 0; row < 4; ++row)
        waves(p, r.left() + 10 + row * 14, r.right(), r.top() + r.height() * (0.6 + 0.1 * row), row * 0.3, withAlpha(Palette::white, 110));
    QPainterPath island;
    // As wide as its distance from the edge allows: centred 110 pixels from the right with a
    // radius of 110. The palms stand on it near the horizon.
    island.addEllipse(QPointF(r.right() - 110, r.top() + r.height() * 0.53), 110, 26);
    fill(p, island, Palette::sand);
    palm(p, QPointF(r.right() - 130, r.top() + r.height() * 0.52), 120);
    palm(p, QPointF(r.right() - 70, r.top() + r.height() * 0.52), 90);
}

void tent(QPainter& p, const Frame& f, bool selected)
{
    const double ground = f.h() - 16;
    groundShadow(p, QPointF(f.w() * 0.4, ground), 120, 10);
    polygon(p, QPolygonF({QPointF(30, ground), QPointF(120, ground - 130), QPointF(210, ground)}), Palette::teal);
    polygon(p, QPolygonF({QPointF(96, ground), QPointF(120, ground - 80), QPointF(144, ground)}), Palette::darkTeal);
    segment(p, QPointF(120, ground - 130), QPointF(120, ground - 160), 4, Palette::darkGrey);
    const double flutter = swing(f.loop());
    QPainterPath flag;
    flag.moveTo(120, ground - 160);
    // Just the control point of the flag's upper edge moves; the corners at the pole and the tip
    // stay put.
    flag.quadTo(134, ground - 160 + 4 * flutter, 150, ground - 154);
    flag.lineTo(120, ground - 146);
    fill(p, flag, Palette::red);
    // The campfire: logs and flames that flicker with the loop.
    const QPointF fire(250, ground - 4);
    segment(p, fire + QPointF(-20, 0), fire + QPointF(20, -8), 8, Palette::wood);
    segment(p, fire + QPointF(-20, -8), fire + QPointF(20, 0), 8, Palette::wood);
    // The flicker runs at twice the loop's pace, around a size of 1.4 when picked and 1 otherwise.
    const double size = (selected ? 1.4 : 1.0) * (1 + 0.15 * swing(f.loop() * 2));
    if (selected)
        glow(p, fire + QPointF(0, -20), 60, withAlpha(Palette::yellow, 120));
    // The centre rises in proportion to the size, so a bigger flame grows upwards from the logs.
    // The smaller yellow one goes on top as its core.
    fill(p, heart(fire + QPointF(0, -22 * size), 40 * size).translated(0, 0), Palette::orange);
    fill(p, heart(fire + QPointF(0, -16 * size), 22 * size), Palette::yellow);
}

void parasol(QPainter& p, const Frame& f, bool selected)
{
    const double ground = f.h() - 12;
    segment(p, QPointF(110, ground), QPointF(130, ground - 170), 5, Palette::white);
    QPainterPath shade;
    shade.moveTo(30, ground - 140);
    shade.quadTo(110, ground - 230, 230, ground - 190);
    shade.closeSubpath();
    fill(p, shade, Palette::red);
    QPainterPath band;
    band.moveTo(90, ground - 170);
    band.quadTo(130, ground - 214, 170, ground - 206);
    band.lineTo(160, ground - 178);
    band.closeSubpath();
    fill(p, band, Palette::white);
    // A deck chair with a towel.
    stroke(p, QPolygonF({QPointF(150, ground), QPointF(190, ground - 70), QPointF(260, ground - 40), QPointF(250, ground)}), 6,
           Palette::wood);
    QPainterPath cloth;
    cloth.moveTo(186, ground - 66);
    cloth.lineTo(256, ground - 40);
    cloth.lineTo(226, ground - 20);
    cloth.lineTo(166, ground - 36);
    cloth.closeSubpath();
    fill(p, cloth, Palette::yellow);
    // Picked, the ball bounces up to 60 pixels twice per loop; otherwise it rests with its lower
    // edge on the ground, as the 22 below is its radius.
    const double bounce = selected ? 60 * std::abs(std::sin(2 * M_PI * f.loop())) : 0;
    const QPointF ball(60, ground - 22 - bounce);
    disc(p, ball, 22, Palette::white);
    QPainterPath slice;
    // Starting at the centre makes the arc a pie slice: the path runs out to the arc's start and
    // closing it leads back.
    slice.moveTo(ball);
    slice.arcTo(QRectF(ball.x() - 22, ball.y() - 22, 44, 44), 30 + 90 * f.loop(), 60);
    slice.closeSubpath();
    fill(p, slice, Palette::teal);
}

void ship(QPainter& p, const Frame& f, bool selected)
{
    const double sea = f.h() - 50;
    const double bob = 3 * swing(f.loop());
    p.save();
    // Hull, decks, funnel and bunting bob as one until the restore.
    p.translate(0, bob);
    polygon(p, QPolygonF({QPointF(10, sea - 40), QPointF(290, sea - 40), QPointF(260, sea + 10), QPointF(40, sea + 10)}),
            Palette::darkBlue);
    box(p, QRectF(10, sea - 46, 280, 10), Palette::red);
    box(p, QRectF(50, sea - 90, 210, 44), Palette::white, 4);
    box(p, QRectF(80, sea - 124, 150, 34), Palette::white, 4);
    for (int i = 0; i < 9; ++i)
        disc(p, QPointF(64 + i * 22, sea - 68), 5, SEA);
    for (int i = 0; i < 6; ++i)
        disc(p, QPointF(96 + i * 22, sea - 106), 4.5, SEA);
    // The funnel reaches 2 pixels below the upper deck's top edge, so the two stay joined.
    box(p, QRectF(186, sea - 166, 30, 44), Palette::red, 4);
    box(p, QRectF(186, sea - 166, 30, 10), Palette::darkGrey, 2);
    // The bunting hangs in a zigzag of 10 pixels, and the offset of 0.2 from one dot to the next
    // lets a ripple run along it.
    if (selected)
        for (int i = 0; i < 6; ++i)
            disc(p, QPointF(30 + i * 48, sea - 150 - 10 * (i % 2) - 6 * swing(f.loop() + i * 0.2)), 7,
                 i % 2 ? Palette::yellow : Palette::berry); // bunting
    p.restore();
    // Three puffs of smoke, a third of a loop apart. Half way up, a puff has drifted 15 pixels
    // right and 30 up, has a radius of 13 and an opacity of 100. It has nearly vanished when it
    // starts over at the funnel.
    for (int i = 0; i < 3; ++i) {
        const double k = std::fmod(f.loop() + i / 3.0, 1.0);
        // Drawn after the restore, so the ship's bobbing is added by hand to keep the smoke above
        // the funnel.
        disc(p, QPointF(204 + 30 * k, sea - 176 - 60 * k + bob), 8 + 10 * k, withAlpha(Palette::white, int(200 * (1 - k))));
    }
    // Outside the ship's moved coordinates, so the hull bobs against the water instead of with it.
    waves(p, 0, f.w(), sea + 16, f.loop(), withAlpha(Palette::white, 200));
}

} // namespace

Painter postcard(Kind kind)
{
    return [kind](QPainter& p, const Frame& f) {
        box(p, QRectF(0, 0, f.w(), f.h()), Palette::white, 6);
        const QRectF picture(BORDER, BORDER, f.w() - 2 * BORDER, f.h() - 2 * BORDER);
        p.save();
        // The views paint past their rectangle, for instance the lake and the waves; without the
        // clip they would run over the white border. The restore lifts it again.
        p.setClipRect(picture);
        switch (kind) {
        case Kind::Camping: lakeside(p, picture); break;
        case Kind::Seaside: seaside(p, picture); break;
        case Kind::Cruise: ocean(p, picture); break;
        }
        p.restore();
    };
}

Painter postcardBack()
{
    return [](QPainter& p, const Frame& f) {
        box(p, QRectF(0, 0, f.w(), f.h()), mix(Palette::beige, Palette::white, 0.5), 6);
        box(p, QRectF(f.w() / 2 - 1, 40, 2, f.h() - 80), Palette::lightGrey);
        // The address lines fill the right half, from 30 pixels beside the divider to 40 before
        // the card's edge.
        for (int i = 0; i < 4; ++i)
            box(p, QRectF(f.w() / 2 + 30, f.h() * 0.45 + i * 46, f.w() / 2 - 70, 2), Palette::lightGrey);
        // The stamp with its perforated edge.
        const QRectF stamp(f.w() - 140, 36, 100, 120);
        box(p, stamp, Palette::white);
        // Discs in the card's own colour look like holes bitten out of the stamp. Along the 100
        // pixels there are nine, from 0 to 96, on the upper and lower edges.
        for (double x = stamp.left(); x <= stamp.right(); x += 12)
            for (const double y : {stamp.top(), stamp.bottom()})
                disc(p, QPointF(x, y), 4, mix(Palette::beige, Palette::white, 0.5));
        box(p, stamp.adjusted(10, 10, -10, -10), Palette::teal);
        disc(p, stamp.center() + QPointF(0, -6), 20, Palette::yellow);
        // Partly transparent, so the stamp shows through where the postmark crosses its lower left
        // corner.
        p.setPen(QPen(withAlpha(Palette::darkBlue, 140), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(stamp.center() + QPointF(-44, 30), 40, 40); // the postmark
    };
}

Painter scene(Kind kind, bool selected)
{
    return [kind, selected](QPainter& p, const Frame& f) {
        // The kinds are handled one by one without a default; a new one needs its own drawing
        // here, in the postcard and in the drifting figure.
        switch (kind) {
        case Kind::Camping: tent(p, f, selected); break;
        case Kind::Seaside: parasol(p, f, selected); break;
        case Kind::Cruise: ship(p, f, selected); break;
        }
        // Comes last so that the sparkles lie over the scene, in its upper half.
        if (selected)
            sparkles(p, QRectF(0, 0, f.w(), f.h() * 0.5), f.loop(), Palette::yellow, 6);
    };
}

Painter drifter(Kind kind)
{
    return [kind](QPainter& p, const Frame& f) {
        // The figures are laid out around the middle of the box in fixed pixels, so a larger box
        // adds space around them rather than enlarging them.
        const QPointF c(f.w() / 2, f.h() / 2);
        switch (kind) {
        // The braces give the path a scope of its own; without them the later case labels would
        // jump past its initialisation, which C++ rejects.
        case Kind::Camping: {
            QPainterPath canoe;
            canoe.moveTo(c + QPointF(-80, 10));
            canoe.quadTo(c + QPointF(0, 50), c + QPointF(80, 10));
            canoe.closeSubpath();
            fill(p, canoe, Palette::red);
            disc(p, c + QPointF(0, -16), 12, QColor(0xf6, 0xcf, 0xb0));
            box(p, QRectF(c.x() - 12, c.y() - 6, 24, 22), Palette::yellow, 6);
            segment(p, c + QPointF(-40, -20), c + QPointF(40, 40), 5, Palette::wood);
            break;
        }
        case Kind::Seaside: {
            polygon(p, QPolygonF({c + QPointF(-60, 40), c + QPointF(60, 40), c + QPointF(44, 62), c + QPointF(-44, 62)}),
                    Palette::white);
            polygon(p, QPolygonF({c + QPointF(0, -70), c + QPointF(50, 32), c + QPointF(0, 32)}), Palette::white);
            // The front sail ends 6 pixels short of the mast line, which leaves a gap between the
            // two sails.
            polygon(p, QPolygonF({c + QPointF(-6, -50), c + QPointF(-6, 32), c + QPointF(-50, 32)}), Palette::orange);
            segment(p, c + QPointF(0, -72), c + QPointF(0, 40), 3, Palette::darkGrey);
            break;
        }
        case Kind::Cruise:
            // The sign mirrors one wing to both sides. Its lower edge comes back 8 pixels below
            // the start, which gives the wing its thickness at the body.
            for (const double s : {-1.0, 1.0}) {
                QPainterPath wing;
                wing.moveTo(c);
                wing.quadTo(c + QPointF(s * 30, -30), c + QPointF(s * 64, -10));
                wing.quadTo(c + QPointF(s * 30, -14), c + QPointF(0, 8));
                fill(p, wing, Palette::white);
            }
            ellipse(p, c + QPointF(0, 2), 16, 9, Palette::white);
            disc(p, c + QPointF(-14, -4), 7, Palette::white);
            box(p, QRectF(c.x() - 30, c.y() - 6, 10, 4), Palette::orange, 2);
            break;
        }
    };
}

Painter greeting()
{
    return [](QPainter& p, const Frame& f) {
        QFont font(QStringLiteral("Lato"));
        font.setItalic(true);
        font.setBold(true);
        font.setPixelSize(int(f.h() * 0.56));
        p.setFont(font);
        // Keeps 0.7 of the height free at the right for the heart: at a height of 100 the text's
        // box ends 70 pixels before the edge and the heart is centred 42 before it.
        const QRectF line(0, 0, f.w() - f.h() * 0.7, f.h());
        p.setPen(withAlpha(Palette::darkBlue, 70));
        // The same text 3 pixels lower and to the right, in a faint tone, is the shadow, so it has
        // to be drawn before the text itself.
        p.drawText(line.translated(3, 3), Qt::AlignCenter, QStringLiteral("Viele Grüße!"));
        p.setPen(Palette::darkBlue);
        p.drawText(line, Qt::AlignCenter, QStringLiteral("Viele Grüße!"));
        // A heart that beats beside the greeting.
        const double beat = 1 + 0.18 * std::max(0.0, swing(f.loop()));
        fill(p, heart(QPointF(f.w() - f.h() * 0.42, f.h() * 0.5), f.h() * 0.5 * beat), Palette::berry);
    };
}

} // namespace TripArt
