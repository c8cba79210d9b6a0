/*
 * Paints the scenery layers, from distant clouds and city to street, pavement and window glass.
 * Each public function returns a painter that carries only its kind, seed or height and takes the
 * size from the frame. Variety comes from scatter(), called with an index and a seed, and wide
 * layers are built so that their right edge continues at their left. backdrop() joins the parts:
 * sceneryOf() supplies colours and horizon, then sky, sun, clouds, hills or town, land and motif
 * are painted over each other in that order.
 */
#include "LandscapeArt.h"

#include <QPainter>

#include <cmath>

using namespace ArtKit;

namespace LandscapeArt {
namespace {

const QColor CLOUD_SHADE = mix(Palette::sky, Palette::white, 0.35);
const QColor LEAF = Palette::darkGreen;
const QColor LEAF_LIGHT = mix(Palette::darkGreen, Palette::green, 0.55);
const QColor TRUNK(0x7a, 0x52, 0x34);

// A wavy top edge that repeats `width` exactly.
double wave(double x, double width, int seed)
{
    // Both sines run a whole number of times over the width, 2 and 5, so the heights at 0 and at
    // the width agree; a fraction would leave a step at the seam. The result stays within 0.85 of
    // zero.
    return std::sin(2 * M_PI * 2 * x / width + seed) * 0.55 + std::sin(2 * M_PI * 5 * x / width + seed * 2.1) * 0.3;
}

QPainterPath waveBand(double width, double top, double amplitude, double bottom, int seed)
{
    QPainterPath band;
    band.moveTo(0, bottom);
    // Positive waves go down, as y does: a top of 16 with an amplitude of 12 stays between 5.8 and
    // 26.2. The steps land exactly on the right edge when the width is a multiple of 8.
    for (double x = 0; x <= width; x += 8)
        band.lineTo(x, top + amplitude * wave(x, width, seed));
    band.lineTo(width, bottom);
    band.closeSubpath();
    return band;
}

void cloudShape(QPainter& p, QPointF base, double width, double height)
{
    // The tinted copy lies 8% of the height lower and comes first, so only a rim of shade shows
    // under the white.
    fill(p, cloud(base + QPointF(0, height * 0.08), width, height), CLOUD_SHADE);
    fill(p, cloud(base, width, height), Palette::white);
}

// A row of buildings standing on `ground`, wrapped around the width.
void buildings(QPainter& p, double width, double ground, double low, double high, const QColor& colour, bool windows,
               int seed)
{
    double x = 0;
    // Runs until the row has passed the width. The last building usually sticks out on the right,
    // and wrapped() carries that part round to the left.
    for (int i = 0; x < width; ++i) {
        // A scatter() of 0.5 gives a plot 85 wide and, for heights from 60 to 200, a building 130
        // high. The different seed offsets keep width, height and tone from following each other.
        const double w = 50 + 70 * scatter(i, seed);
        const double h = low + (high - low) * scatter(i, seed + 7);
        const QColor c = mix(colour, Palette::white, 0.12 * scatter(i, seed + 3));
        wrapped(p, width, [&] {
            // Four less than the plot leaves a gap to the next building, and two more in height
            // sinks the foot into the ground line.
            box(p, QRectF(x, ground - h, w - 4, h + 2), c);
            // The same value decides both tests: above 0.7 gives a mast, below 0.2 a pointed roof,
            // and anything between stays flat.
            if (scatter(i, seed + 11) > 0.7)
                segment(p, QPointF(x + w / 2, ground - h), QPointF(x + w / 2, ground - h - 26), 3, c);
            else if (scatter(i, seed + 11) < 0.2)
                fill(p, [&] {
                    QPainterPath roof;
                    roof.moveTo(x - 3, ground - h);
                    roof.lineTo(x + (w - 4) / 2, ground - h - 24);
                    roof.lineTo(x + w - 1, ground - h);
                    roof.closeSubpath();
                    return roof;
                }(), c);
            // Leaves only the lambda for this building; the row goes on.
            if (!windows)
                return;
            const QColor pane = mix(c, Palette::sky, 0.45);
            // Rows start 14 below the top and stop 16 above the ground. A building 100 high on
            // ground 300 gets rows at 214, 240 and 266.
            for (double wy = ground - h + 14; wy < ground - 16; wy += 26)
                for (double wx = x + 9; wx < x + w - 18; wx += 18)
                    box(p, QRectF(wx, wy, 9, 13), scatter(int(wx * 3 + wy), seed) > 0.85 ? Palette::yellow : pane, 1);
        });
        // Advances by the whole plot, including the gap.
        x += w;
    }
}

void sun(QPainter& p, QPointF c, double r)
{
    // The glow goes under the disc so that it shows only around it.
    glow(p, c, r * 2.6, withAlpha(Palette::yellow, 110));
    disc(p, c, r, Palette::yellow);
    disc(p, c - QPointF(r * 0.25, r * 0.25), r * 0.55, mix(Palette::yellow, Palette::white, 0.35));
}

void drawTree(QPainter& p, const QSizeF& s, Tree kind)
{
    const double w = s.width(), h = s.height();
    groundShadow(p, QPointF(w / 2, h - 6), w * 0.35, 8);
    QPainterPath trunk;
    trunk.moveTo(w / 2 - w * 0.07, h - 4);
    // The trunk narrows from 14% to 8% of the width and ends at 45% of the height, inside the
    // crown, which is painted later and hides the cut.
    trunk.lineTo(w / 2 - w * 0.04, h * 0.45);
    trunk.lineTo(w / 2 + w * 0.04, h * 0.45);
    trunk.lineTo(w / 2 + w * 0.07, h - 4);
    trunk.closeSubpath();
    fill(p, trunk, TRUNK);
    if (kind == Tree::Tall) {
        // A poplar: one long crown, lit from the left.
        ellipse(p, QPointF(w / 2, h * 0.38), w * 0.36, h * 0.36, LEAF);
        ellipse(p, QPointF(w / 2 - w * 0.08, h * 0.34), w * 0.2, h * 0.28, LEAF_LIGHT);
        return;
    }
    const double top = kind == Tree::Small ? 0.32 : 0.3;
    // A side branch, drawn before the leaves so that its tip vanishes among them.
    segment(p, QPointF(w / 2, h * 0.55), QPointF(w * 0.3, h * 0.42), w * 0.05, TRUNK);
    fill(p, foliage(QPointF(w / 2, h * top), w * 0.48, h * 0.27, kind == Tree::Small ? 3 : 1), LEAF);
    fill(p, foliage(QPointF(w / 2 - w * 0.1, h * (top - 0.04)), w * 0.28, h * 0.15, 4), LEAF_LIGHT);
    // Fruit is placed around the crown's own height, so it moves along when the crown does.
    for (int i = 0; i < 5; ++i)
        disc(p, QPointF(w * (0.25 + 0.5 * scatter(i, 9)), h * (top - 0.12 + 0.24 * scatter(i, 5))), w * 0.03, Palette::red);
}

// The scenery behind a backdrop's motif.
struct Scenery
{
    // Where town is set, hills is the colour the distant buildings are mixed from, as no hills are
    // drawn then.
    QColor skyTop, skyBottom, hills, land;
    double horizon; // where the land begins, in scene heights
    bool town;
};

Scenery sceneryOf(Backdrop motif)
{
    const QColor greenSky = mix(Palette::sky, Palette::white, 0.3);
    switch (motif) {
    case Backdrop::Morning: return {mix(Palette::sky, Palette::lightBlue, 0.25), mix(Palette::yellow, Palette::white, 0.7), mix(Palette::teal, Palette::white, 0.45), Palette::meadow, 0.68, false};
    case Backdrop::Garden:
    case Backdrop::DogGarden:
    case Backdrop::Paddock:
    case Backdrop::EmptyGarden: return {Palette::sky, greenSky, mix(Palette::meadow, Palette::teal, 0.3), Palette::meadow, 0.6, false};
    case Backdrop::Park:
    case Backdrop::CountryRoad:
    case Backdrop::Footpath: return {mix(Palette::lightBlue, Palette::white, 0.55), Palette::sky, mix(Palette::teal, Palette::white, 0.4), mix(Palette::meadow, Palette::green, 0.3), 0.66, false};
    case Backdrop::BusStop:
    case Backdrop::Town:
    case Backdrop::Suburb:
    case Backdrop::Boulevard: return {mix(Palette::lightBlue, Palette::white, 0.55), Palette::sky, mix(Palette::barBlue, Palette::white, 0.6), mix(Palette::meadow, Palette::green, 0.3), 0.7, true};
    }
    // A kind without a case gets invalid colours and a horizon of 0, so a new backdrop needs its
    // entry above.
    return {};
}

void fence(QPainter& p, double left, double right, double ground, double height, const QColor& colour)
{
    // Pickets are 14 wide and 26 apart, which leaves gaps of 12. The one begun last may reach past
    // the right end.
    for (double x = left; x < right; x += 26)
        box(p, QRectF(x, ground - height, 14, height), colour, 4);
    box(p, QRectF(left - 6, ground - height * 0.72, right - left + 6, 8), colour, 2);
    box(p, QRectF(left - 6, ground - height * 0.3, right - left + 6, 8), colour, 2);
}

void house(QPainter& p, QRectF front, const QColor& wall, const QColor& roof)
{
    box(p, front, wall);
    QPainterPath top;
    // The gable comes on top of the front's height: a front 150 wide gets a roof 67.5 higher.
    top.moveTo(front.left() - 10, front.top());
    top.lineTo(front.center().x(), front.top() - front.width() * 0.45);
    top.lineTo(front.right() + 10, front.top());
    top.closeSubpath();
    fill(p, top, roof);
}

// Heights are measured from the horizon, so a motif follows it, but x positions are fixed and do
// not scale with the frame. Being painted after the land, a motif may reach below the horizon,
// which makes it look nearer.
void motif(QPainter& p, Backdrop kind, double ground)
{
    const QColor roof(0xa8, 0x4a, 0x2c);
    switch (kind) {
    case Backdrop::Morning:
        for (int i = 0; i < 4; ++i)
            house(p, QRectF(150 + i * 90, ground - 70, 60, 70), mix(Palette::white, Palette::sand, 0.4 * (i % 2)), roof);
        break;
    case Backdrop::Garden:
        for (int i = 0; i < 14; ++i)
            disc(p, QPointF(90 + i * 28, ground + 60 + 10 * (i % 3)), 7, i % 3 == 0 ? Palette::berry : i % 3 == 1 ? Palette::yellow : Palette::white);
        house(p, QRectF(980, ground - 110, 130, 110), Palette::wood, mix(Palette::wood, Palette::darkGrey, 0.5));
        break;
    case Backdrop::DogGarden: {
        // The front starts 40 above the horizon and ends 80 below it, so the doghouse stands in
        // the garden and not at its far end.
        house(p, QRectF(960, ground - 40, 150, 120), Palette::red, Palette::darkBlue);
        ellipse(p, QPointF(1035, ground + 40), 36, 38, Palette::darkGrey); // the doghouse's door
        ellipse(p, QPointF(860, ground + 120), 40, 12, Palette::darkBlue); // the bowl
        // The lighter ellipse sits 8 higher and is smaller, which leaves the darker one showing as
        // the bowl's side.
        ellipse(p, QPointF(860, ground + 112), 34, 8, Palette::sand);
        break;
    }
    case Backdrop::Paddock:
        fence(p, 0, 1256, ground + 40, 70, Palette::white);
        house(p, QRectF(1000, ground - 150, 200, 150), Palette::red, Palette::darkGrey);
        box(p, QRectF(1060, ground - 90, 80, 90), Palette::white, 0);
        break;
    case Backdrop::EmptyGarden:
        box(p, QRectF(120, ground + 40, 200, 16), Palette::wood, 4); // a bench
        box(p, QRectF(120, ground + 6, 200, 14), Palette::wood, 4);
        for (const double x : {136.0, 296.0})
            box(p, QRectF(x, ground + 50, 10, 40), Palette::darkGrey);
        break;
    case Backdrop::Park:
    case Backdrop::Footpath:
        for (int i = 0; i < 6; ++i) {
            // Trees are 210 apart, each shifted by its own scatter() so that the row does not look
            // planted by ruler.
            const QPointF c(80 + i * 210 + 40 * scatter(i, 2), ground - 10);
            segment(p, c, c - QPointF(0, 70), 14, TRUNK);
            fill(p, foliage(c - QPointF(0, 110), 70, 60, i), i % 2 ? LEAF : LEAF_LIGHT);
        }
        if (kind == Backdrop::Footpath)
            box(p, QRectF(980, ground - 40, 12, 120), Palette::darkGrey); // a signpost
        break;
    case Backdrop::CountryRoad: {
        QPainterPath road;
        // The edges run up one side and back down the other, narrowing from 140 in front to 30 at
        // the horizon for depth. Both sides must be changed together to keep the road's width.
        road.moveTo(560, ground + 200);
        road.cubicTo(700, ground + 120, 500, ground + 60, 760, ground);
        road.lineTo(790, ground);
        road.cubicTo(560, ground + 60, 780, ground + 120, 700, ground + 200);
        road.closeSubpath();
        fill(p, road, Palette::lightGrey);
        break;
    }
    case Backdrop::BusStop:
        box(p, QRectF(940, ground - 60, 220, 14), Palette::darkBlue, 4);
        // An alpha of 170 lets the scenery show through the shelter's glass.
        box(p, QRectF(950, ground - 46, 200, 110), withAlpha(Palette::sky, 170), 0);
        box(p, QRectF(1176, ground - 110, 10, 180), Palette::darkGrey);
        disc(p, QPointF(1181, ground - 120), 26, Palette::yellow);
        disc(p, QPointF(1181, ground - 120), 16, Palette::darkBlue);
        break;
    case Backdrop::Town:
    case Backdrop::Suburb:
    case Backdrop::Boulevard: {
        // The number of houses divides 1180 into plots. Five give plots of 236 with houses 166
        // wide and gaps of 70; every second house is 30 higher.
        const int n = kind == Backdrop::Town ? 5 : kind == Backdrop::Suburb ? 4 : 6;
        for (int i = 0; i < n; ++i)
            house(p, QRectF(40 + i * (1180.0 / n), ground - 90 - 30 * (i % 2), 1180.0 / n - 70, 90 + 30 * (i % 2)),
                  mix(i % 2 ? Palette::orange : Palette::sand, Palette::white, 0.5), roof);
        // One more tree than houses: they stand in the gaps and at both ends of the row.
        for (int i = 0; i <= n; ++i) {
            const QPointF c(20 + i * (1180.0 / n) - 10, ground + 20);
            segment(p, c, c - QPointF(0, 60), 10, TRUNK);
            fill(p, foliage(c - QPointF(0, 90), 40, 44, i), LEAF);
        }
        break;
    }
    }
}

} // namespace

Painter clouds(int seed)
{
    return [seed](QPainter& p, const Frame& f) {
        for (int i = 0; i < 5; ++i) {
            // Each cloud keeps to the first half of its own fifth of the width, so the starts
            // never bunch up however scatter() falls.
            const double x = f.w() * (i + 0.5 * scatter(i, seed)) / 5;
            const double width = 150 + 140 * scatter(i, seed + 1);
            const double y = f.h() * (0.5 + 0.35 * scatter(i, seed + 2));
            // A cloud crossing the right edge comes back in on the left, so the strip can repeat.
            wrapped(p, f.w(), [&] { cloudShape(p, QPointF(x, y), width, width * 0.45); });
        }
    };
}

Painter city(City kind)
{
    return [kind](QPainter& p, const Frame& f) {
        const bool far = kind == City::Far;
        // The distant city is paler, has no windows and uses another seed, so the two layers do
        // not show the same outline.
        const QColor tone = far ? mix(Palette::sky, Palette::barBlue, 0.22) : mix(Palette::sky, Palette::barBlue, 0.42);
        buildings(p, f.w(), f.h(), f.h() * (far ? 0.35 : 0.25), f.h() * (far ? 0.85 : 0.7), tone, !far, far ? 3 : 8);
        // Haze near the ground: the city fades into the sky in the distance.
        QLinearGradient haze(0, f.h() * 0.55, 0, f.h());
        haze.setColorAt(0, withAlpha(Palette::sky, 0));
        haze.setColorAt(1, withAlpha(Palette::sky, far ? 200 : 150));
        // SourceAtop paints the haze only where buildings already are, so the space between them
        // stays clear. The mode is put back afterwards because the painter goes on being used.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(QRectF(0, 0, f.w(), f.h()), haze);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
}

Painter skyline(double skyLine)
{
    return [skyLine](QPainter& p, const Frame& f) {
        // The lowest 100 are paving. In a frame 600 high the ground is at 500, the pale row behind
        // is 60 to 410 high and the stronger one in front 40 to 320, so the back row can rise
        // above it.
        const double ground = f.h() - 100;
        box(p, QRectF(0, skyLine, f.w(), f.h() - skyLine), Palette::sky);
        buildings(p, f.w(), ground, 60, ground - 90, mix(Palette::sky, Palette::barBlue, 0.2), false, 5);
        buildings(p, f.w(), ground, 40, ground - 180, mix(Palette::sky, Palette::barBlue, 0.38), true, 12);
        box(p, QRectF(0, ground, f.w(), f.h() - ground), mix(Palette::lightGrey, Palette::sand, 0.35));
        box(p, QRectF(0, ground, f.w(), 6), Palette::lightGrey);
    };
}

Painter meadow(int seed)
{
    return [seed](QPainter& p, const Frame& f) {
        fill(p, waveBand(f.w(), 16, 12, f.h(), seed), Palette::meadow);
        fill(p, waveBand(f.w(), 60, 16, f.h(), seed + 3), mix(Palette::meadow, Palette::green, 0.3));
        // Goes round in fours: a white flower, a yellow one and two tufts of grass. Their heights
        // start at 80, below both wavy edges, so none floats in the sky.
        for (int i = 0; i < 40; ++i) {
            const double x = f.w() * i / 40.0 + 20 * scatter(i, seed);
            const double y = 80 + (f.h() - 90) * scatter(i, seed + 1);
            const QColor c = i % 4 == 0 ? Palette::white : i % 4 == 1 ? Palette::yellow : mix(Palette::meadow, Palette::darkGreen, 0.5);
            if (i % 4 < 2)
                disc(p, QPointF(x, y), 4, c);
            else
                stroke(p, QPolygonF({QPointF(x - 6, y - 8), QPointF(x, y), QPointF(x + 6, y - 10)}), 3, c);
        }
    };
}

Painter bush()
{
    return [](QPainter& p, const Frame& f) {
        const double w = f.w(), h = f.h();
        // The shadow is laid first and the bush stands on it.
        groundShadow(p, QPointF(w / 2, h - 6), w * 0.45, 8);
        fill(p, foliage(QPointF(w / 2, h * 0.58), w * 0.46, h * 0.42, 2), LEAF);
        fill(p, foliage(QPointF(w * 0.42, h * 0.5), w * 0.26, h * 0.26, 5), LEAF_LIGHT);
        // Blossoms keep to the middle 60% of the width, so they stay on the leaves.
        for (int i = 0; i < 6; ++i)
            disc(p, QPointF(w * (0.2 + 0.6 * scatter(i, 4)), h * (0.3 + 0.5 * scatter(i, 6))), 5, i % 2 ? Palette::white : Palette::berry);
    };
}

Painter tree(Tree kind)
{
    return [kind](QPainter& p, const Frame& f) { drawTree(p, f.size, kind); };
}

Painter street()
{
    return [](QPainter& p, const Frame& f) {
        box(p, QRectF(0, 0, f.w(), f.h()), Palette::asphalt);
        box(p, QRectF(0, 0, f.w(), 10), Palette::lightGrey);
        box(p, QRectF(0, 10, f.w(), 4), withAlpha(QColor(0, 0, 0), 40));
        // Dashes that repeat the width exactly: 8 to a scene.
        const double period = f.w() / 8;
        // A quarter of a period is free on each side of a dash, so the seam falls in the middle of
        // a gap. At a width of 1280 the first dash runs from 40 to 120.
        for (int i = 0; i < 8; ++i)
            box(p, QRectF(i * period + period * 0.25, f.h() * 0.55, period * 0.5, 6), Palette::white, 2);
    };
}

Painter pavement()
{
    return [](QPainter& p, const Frame& f) {
        box(p, QRectF(0, 0, f.w(), f.h()), mix(Palette::lightGrey, Palette::sand, 0.35));
        const double slab = f.w() / 16;
        // There is a joint at 0 but none at the right edge, so strips laid side by side show a
        // single joint at the seam.
        for (int i = 0; i < 16; ++i)
            segment(p, QPointF(i * slab, 0), QPointF(i * slab, f.h()), 2, withAlpha(Palette::grey, 80));
        segment(p, QPointF(0, f.h() * 0.5), QPointF(f.w(), f.h() * 0.5), 2, withAlpha(Palette::grey, 60));
    };
}

Painter backdrop(Backdrop kind)
{
    return [kind](QPainter& p, const Frame& f) {
        const Scenery s = sceneryOf(kind);
        // The horizon is a share of the frame's height: 0.6 of 700 puts the land at 420.
        const double ground = f.h() * s.horizon;
        verticalGradient(p, QRectF(0, 0, f.w(), ground), s.skyTop, s.skyBottom);
        // The kind's number also places the sun and seeds clouds and hills, so reordering the enum
        // changes the pictures.
        sun(p, QPointF(f.w() * (0.15 + 0.06 * int(kind)), f.h() * 0.16), 46);
        for (int i = 0; i < 3; ++i)
            cloudShape(p, QPointF(f.w() * (0.25 + 0.3 * i) + 60 * scatter(int(kind), i), f.h() * (0.2 + 0.08 * (i % 2))),
                       160 + 40 * i, 70);
        if (s.town)
            buildings(p, f.w(), ground + 10, 60, 200, mix(s.hills, s.skyBottom, 0.2), true, int(kind));
        else
            fill(p, waveBand(f.w(), ground - 60, 40, ground + 20, int(kind)), s.hills);
        // Hills and town reach 20 and 10 below the horizon; the land painted over them cuts them
        // off in a clean line.
        box(p, QRectF(0, ground, f.w(), f.h() - ground), s.land);
        fill(p, waveBand(f.w(), ground + 30, 10, f.h(), int(kind) + 2), mix(s.land, Palette::green, 0.18));
        motif(p, kind, ground);
    };
}

Painter awning()
{
    return [](QPainter& p, const Frame& f) {
        const int stripes = 20;
        const double w = f.w() / stripes, body = f.h() * 0.7;
        box(p, QRectF(0, 0, f.w(), 12), Palette::darkTeal);
        for (int i = 0; i < stripes; ++i) {
            const QColor c = i % 2 ? Palette::white : Palette::teal;
            QPainterPath stripe;
            // Stripes start under the rail, which is 12 high, and share their edges, so no gap
            // opens between them.
            stripe.moveTo(i * w, 12);
            stripe.lineTo((i + 1) * w, 12);
            stripe.lineTo((i + 1) * w, body);
            // The circle's centre lies at the body's lower edge, so the arc begins where the line
            // ended. Qt counts angles anticlockwise, so -180 goes from the right through the
            // bottom to the left and gives a rounded flap.
            stripe.arcTo(QRectF(i * w, body - w / 2, w, w), 0, -180);
            stripe.closeSubpath();
            fill(p, stripe, c);
        }
        box(p, QRectF(0, 12, f.w(), 8), withAlpha(QColor(0, 0, 0), 30));
    };
}

Painter windowPane()
{
    return [](QPainter& p, const Frame& f) {
        // Mostly transparent, so what lies behind the pane stays visible.
        box(p, QRectF(0, 0, f.w(), f.h()), withAlpha(Palette::white, 28), 14);
        // Each glint is a band 0.12 of the width wide that leans 0.14 to the left on its way down:
        // the first goes from 0.18 at the top to 0.04 at the bottom. It is also the stronger of
        // the two.
        for (const double x : {0.18, 0.32}) {
            QPainterPath glint;
            glint.moveTo(f.w() * x, 0);
            glint.lineTo(f.w() * (x + 0.12), 0);
            glint.lineTo(f.w() * (x - 0.02), f.h());
            glint.lineTo(f.w() * (x - 0.14), f.h());
            glint.closeSubpath();
            fill(p, glint, withAlpha(Palette::white, x < 0.2 ? 70 : 40));
        }
    };
}

} // namespace LandscapeArt
