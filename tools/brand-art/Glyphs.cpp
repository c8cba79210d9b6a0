/*
 * Builds the lists of brand icons as Glyph records, whose callbacks paint with coordinates in a 48
 * x 48 box on whatever painter they are handed. Building a list paints nothing; drawing happens
 * when a callback is called later. The callbacks are put together from small shape helpers, which
 * share the painter's pen and brush as their only state. strokeIn replaces the pen and leaves the
 * brush alone, while fillIn sets the brush and removes the pen, so the order of these calls
 * decides whether a shape comes out outlined, filled or both.
 */
#include "Glyphs.h"

#include "BrandPalette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

using namespace BrandPalette;

namespace {
const QColor INK = barBlue; // calculator icons
const QColor LIGHT = white; // icons on dark headers, videos and tiles

void line(QPainter& p, double x1, double y1, double x2, double y2)
{
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The points stay open and are never filled, so callers may leave any brush set. The initializer
// list lives until the draw call returns, which is why its raw data can be handed over.
void polyline(QPainter& p, std::initializer_list<QPointF> points)
{
    p.drawPolyline(std::data(points), int(points.size()));
}

// Unlike polyline, this joins the last point to the first and fills with the current brush. A
// caller that wants an outline must clear the brush first.
void polygon(QPainter& p, std::initializer_list<QPointF> points)
{
    p.drawPolygon(std::data(points), int(points.size()));
}

// The pen is centred on the radius, so a stroked circle grows by half the pen width: radius 20
// with a pen of 3 reaches 21.5 units from the centre.
void circle(QPainter& p, double cx, double cy, double r)
{
    p.drawEllipse(QPointF(cx, cy), r, r);
}

// Centres the text in the whole 48-unit box and leaves the pen in the text colour. The pixel size
// is in box units, so it scales with the icon; fractions are cut off. Where Roboto is not
// installed, Qt substitutes another font and the letter shapes change.
void letter(QPainter& p, const QString& text, const QColor& color, double size = 26)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(int(size));
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, text);
}

// A person: head and shoulders, optionally with long hair or a cap.
enum class Hair { Short, Long, Cap, Ponytail };
// All measures are multiples of scale, counted from top: the head spans 1 to 13 and the shoulders
// end at 30, 22 wide. With top 5 and scale 1.3 the figure ends at 5 + 39 = 44, so a larger scale
// needs a smaller top to stay in the box.
void person(QPainter& p, double cx, double top, double scale, const QColor& color, Hair hair)
{
    Glyphs::fillIn(p, color);
    circle(p, cx, top + 7 * scale, 6 * scale);
    QPainterPath body;
    body.moveTo(cx - 11 * scale, top + 30 * scale);
    body.cubicTo(cx - 11 * scale, top + 17 * scale, cx + 11 * scale, top + 17 * scale, cx + 11 * scale, top + 30 * scale);
    body.closeSubpath();
    p.drawPath(body);
    // Hair is stroked over the filled head. The pen width is scaled too, so a small figure keeps
    // its proportions; at 0.55 it is 1.375 units.
    Glyphs::strokeIn(p, color, 2.5 * scale);
    p.setBrush(Qt::NoBrush);
    switch (hair) {
    case Hair::Long:
        line(p, cx - 7 * scale, top + 6 * scale, cx - 7.5 * scale, top + 16 * scale);
        line(p, cx + 7 * scale, top + 6 * scale, cx + 7.5 * scale, top + 16 * scale);
        break;
    case Hair::Cap:
        line(p, cx - 7 * scale, top + 3 * scale, cx + 10 * scale, top + 3 * scale);
        break;
    case Hair::Ponytail:
        line(p, cx + 6 * scale, top + 4 * scale, cx + 11 * scale, top + 10 * scale);
        break;
    case Hair::Short:
        break;
    }
}

// A round avatar; the hair greys with age (30, 40, 50, 60).
void avatar(QPainter& p, bool female, int age)
{
    // The tests run from the oldest age down, so the first match is the right band: 50 fails the
    // test for 60 and takes the second colour. Ages under 40 fall through to the darkest.
    const QColor hair = age >= 60 ? QColor(0xd0, 0xd0, 0xd0) : age >= 50 ? QColor(0x9a, 0x8f, 0x86)
                                                            : age >= 40 ? QColor(0x6b, 0x4a, 0x2f)
                                                                        : QColor(0x3d, 0x2b, 0x1f);
    Glyphs::fillIn(p, female ? teal : barBlue);
    circle(p, 24, 24, 23);
    // The clip set below must not outlive this avatar; the matching restore drops it together with
    // the changed pen and brush.
    p.save();
    QPainterPath clip;
    clip.addEllipse(QPointF(24, 24), 23, 23);
    p.setClipPath(clip);
    Glyphs::fillIn(p, QColor(0xf1, 0xc2, 0x9b));
    QPainterPath shoulders;
    // This ellipse spans y 38 to 62 and so runs out of the box. The round clip cuts it along the
    // disc's edge, which leaves the shoulders.
    shoulders.addEllipse(QPointF(24, 50), 17, 12);
    Glyphs::fillIn(p, white);
    p.drawPath(shoulders);
    Glyphs::fillIn(p, QColor(0xf1, 0xc2, 0x9b));
    circle(p, 24, 21, 9);
    Glyphs::fillIn(p, hair);
    QPainterPath top;
    // The outer curve peaks at y 12, level with the top of the head, and the inner one returns at
    // 16.5, so a cap of hair 4.5 units thick covers the forehead.
    top.moveTo(15, 21);
    top.cubicTo(15, 9, 33, 9, 33, 21);
    top.cubicTo(30, 15, 20, 15, 15, 21);
    p.drawPath(top);
    if (female) {
        // The two strands overlap the head's edges at x 15 and 33 and mirror each other about x
        // 24. Move both or the face looks lopsided.
        p.drawRect(QRectF(13.5, 17, 3.5, 15));
        p.drawRect(QRectF(31, 17, 3.5, 15));
    }
    p.restore();
}

// The ridge is at y and the walls end at y + h, while the eaves stick out 3 units past w on both
// sides. For x 9, y 7, w 30, h 34 the walls run from y 20.6 to 41 and the roof from x 6 to 42, so
// leave those 3 units free.
void house(QPainter& p, double x, double y, double w, double h, int windows)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    polyline(p, {{x - 3, y + h * 0.45}, {x + w / 2, y}, {x + w + 3, y + h * 0.45}});
    p.drawRect(QRectF(x, y + h * 0.4, w, h * 0.6));
    const double door = w * 0.22;
    p.drawRect(QRectF(x + w / 2 - door / 2, y + h - h * 0.3, door, h * 0.3));
    for (int i = 0; i < windows; ++i) {
        // Even indexes go left of the door and odd ones right, in a single row. A third window
        // would land exactly on the first, so counts above 2 add nothing visible.
        const double wx = i % 2 == 0 ? x + w * 0.12 : x + w * 0.72;
        p.drawRect(QRectF(wx, y + h * 0.55, w * 0.16, h * 0.14));
    }
}

// Takes both pen and brush from the caller: hollow after a cleared brush, as on the bicycle, or
// filled, as on the car.
void wheel(QPainter& p, double cx, double cy, double r)
{
    circle(p, cx, cy, r);
}

void car(QPainter& p, double scale)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    p.save();
    // Scales about the box centre instead of the origin, so the car stays centred. With 0.95 the
    // left edge moves from 5 to 24 - 19 * 0.95 = 5.95. The pen lies under the same transform and
    // gets thinner as well.
    p.translate(24, 24);
    p.scale(scale, scale);
    p.translate(-24, -24);
    QPainterPath body;
    body.moveTo(5, 32);
    body.lineTo(5, 24);
    body.lineTo(12, 23);
    body.lineTo(17, 15);
    body.lineTo(32, 15);
    body.lineTo(38, 23);
    body.lineTo(43, 24);
    body.lineTo(43, 32);
    body.closeSubpath();
    p.drawPath(body);
    line(p, 12, 23, 38, 23);
    // The order matters: fillIn removes the pen, so strokeIn has to follow to give the wheels an
    // outline. Their white filling hides the body's lower edge at y 32 behind them.
    Glyphs::fillIn(p, white);
    Glyphs::strokeIn(p, INK);
    wheel(p, 14, 33, 4.5);
    wheel(p, 34, 33, 4.5);
    p.restore();
}

void trash(QPainter& p)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    line(p, 10, 13, 38, 13);
    polyline(p, {{19, 13}, {19, 8}, {29, 8}, {29, 13}});
    polyline(p, {{13, 13}, {15, 41}, {33, 41}, {35, 13}});
    line(p, 21, 19, 21, 35);
    line(p, 27, 19, 27, 35);
}

// Leaves the brush cleared, so a caller that fills something afterwards has to set it again. The
// weight is in box units: 5.5 on a 24 dp icon shows as 2.75 dp.
void check(QPainter& p, const QColor& color, double weight = 4.5)
{
    Glyphs::strokeIn(p, color, weight);
    p.setBrush(Qt::NoBrush);
    polyline(p, {{11, 25}, {20, 34}, {37, 15}});
}

// Leaves a pen of width 3 in the ring's colour. Callers that need another weight for the sign
// inside set the pen again after this call.
void ringed(QPainter& p, const QColor& color)
{
    Glyphs::strokeIn(p, color, 3);
    p.setBrush(Qt::NoBrush);
    circle(p, 24, 24, 20);
}

// Ends with a light 3.5 pen and no brush on purpose: the sound waves and the cross of the volume
// icons are drawn with this state and set none of their own, so this must run first.
void speaker(QPainter& p)
{
    Glyphs::fillIn(p, LIGHT);
    polygon(p, {{7, 19}, {14, 19}, {23, 10}, {23, 38}, {14, 29}, {7, 29}});
    Glyphs::strokeIn(p, LIGHT, 3.5);
    p.setBrush(Qt::NoBrush);
}

// Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. Starting at
// -50 and spanning 100 gives a wave open to the left, centred on the speaker's front edge at x 23.
void arc(QPainter& p, double r)
{
    p.drawArc(QRectF(23 - r, 24 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
}

// The left form mirrors the right one about x 24 (19 becomes 29, 31 becomes 17), so back and next
// buttons match. Change both together.
void chevron(QPainter& p, bool right, const QColor& color, double weight = 4)
{
    Glyphs::strokeIn(p, color, weight);
    p.setBrush(Qt::NoBrush);
    if (right)
        polyline(p, {{19, 11}, {31, 24}, {19, 37}});
    else
        polyline(p, {{29, 11}, {17, 24}, {29, 37}});
}

// The head reaches 8 units up and to both sides from the tip at bottom. Keep bottom more than 8
// below top, or the head rises past the shaft.
void downArrow(QPainter& p, const QColor& color, double top, double bottom)
{
    Glyphs::strokeIn(p, color, 4);
    p.setBrush(Qt::NoBrush);
    line(p, 24, top, 24, bottom);
    polyline(p, {{16, bottom - 8}, {24, bottom}, {32, bottom - 8}});
}

void videoDisc(QPainter& p)
{
    // Black at alpha 90 of 255, about 35 percent, lets the picture behind show through dimmed, so
    // that the light sign on it stands out.
    Glyphs::fillIn(p, QColor(0, 0, 0, 90));
    circle(p, 24, 24, 21);
    Glyphs::strokeIn(p, LIGHT, 2.5);
    p.setBrush(Qt::NoBrush);
    circle(p, 24, 24, 21);
}

void fish(QPainter& p)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(8, 24);
    body.cubicTo(14, 12, 30, 12, 36, 24);
    body.cubicTo(30, 36, 14, 36, 8, 24);
    p.drawPath(body);
    polygon(p, {{36, 24}, {43, 17}, {43, 31}});
    Glyphs::fillIn(p, INK);
    circle(p, 15, 22, 1.8);
}

void catHead(QPainter& p)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    QPainterPath head;
    // The outline ends on its starting point, so it needs no closing call. The last curve has its
    // control points at y 36 but bends only down to 20 * 0.25 + 36 * 0.75 = 32, the chin.
    head.moveTo(10, 20);
    head.lineTo(11, 7);
    head.lineTo(19, 14);
    head.cubicTo(22, 13, 26, 13, 29, 14);
    head.lineTo(37, 7);
    head.lineTo(38, 20);
    head.cubicTo(42, 36, 6, 36, 10, 20);
    p.drawPath(head);
    Glyphs::fillIn(p, INK);
    circle(p, 18, 23, 2);
    circle(p, 30, 23, 2);
    Glyphs::strokeIn(p, INK, 2);
    line(p, 3, 26, 14, 27);
    line(p, 34, 27, 45, 26);
}

void dogHead(QPainter& p)
{
    Glyphs::strokeIn(p, INK);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 9, 24, 30));
    // The ears are filled after the face outline because they lie over its sides: the left ear
    // ends at x 14, while the face starts at 12.
    Glyphs::fillIn(p, INK);
    p.drawEllipse(QRectF(5, 10, 9, 20));
    p.drawEllipse(QRectF(34, 10, 9, 20));
    circle(p, 19, 21, 2);
    circle(p, 29, 21, 2);
    p.drawEllipse(QRectF(20.5, 28, 7, 5));
}

void paw(QPainter& p)
{
    Glyphs::fillIn(p, INK);
    p.drawEllipse(QRectF(14, 24, 20, 16));
    circle(p, 11, 19, 4.5);
    circle(p, 19, 11, 4.5);
    circle(p, 29, 11, 4.5);
    circle(p, 37, 19, 4.5);
}

void sun(QPainter& p, double cx, double cy, double r)
{
    Glyphs::fillIn(p, yellow);
    circle(p, cx, cy, r);
}
} // namespace

namespace Glyphs {
// Touches the pen only, so closed shapes are still filled with whatever brush was set before;
// callers clear it for plain outlines. The width is in box units and scales with the painter.
// Round caps add half of it at both ends: a line from 14 to 34 with width 4 covers 12 to 36.
void strokeIn(QPainter& p, const QColor& color, double width)
{
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
}

// Drops the pen so that a shape ends exactly at its geometry. When a shape needs both, call this
// before strokeIn.
void fillIn(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
}

// Returns a freshly built list on each call. The number in an entry is the displayed size and does
// not touch the drawing: the 24 dp alert uses the same 0 to 48 coordinates as the others.
std::vector<Glyph> bitmapIcons()
{
    std::vector<Glyph> icons = {
        {"icon_calc_income", 48, [](QPainter& p) {
             // The arrow points down with its tip at y 24, inside the box whose top edge is at 16.
             // The expenditure icon keeps the box and turns the arrow, so the two read as a pair.
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(6, 16, 36, 24), 4, 4);
             line(p, 24, 4, 24, 24);
             polyline(p, {{17, 17}, {24, 24}, {31, 17}});
         }},
        {"icon_calc_expenditure", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(6, 16, 36, 24), 4, 4);
             line(p, 24, 24, 24, 4);
             polyline(p, {{17, 11}, {24, 4}, {31, 11}});
         }},
        {"icon_calc_next", 48, [](QPainter& p) { chevron(p, true, INK); }},
        {"icon_calc_goBack", 48, [](QPainter& p) { chevron(p, false, INK); }},
        {"icon_calc_plus", 48, [](QPainter& p) {
             ringed(p, INK);
             strokeIn(p, INK, 4);
             line(p, 24, 14, 24, 34);
             line(p, 14, 24, 34, 24);
         }},
        {"icon_calc_minus", 48, [](QPainter& p) {
             ringed(p, INK);
             strokeIn(p, INK, 4);
             line(p, 14, 24, 34, 24);
         }},
        {"icon_calc_radio_up", 48, [](QPainter& p) { ringed(p, grey); }},
        {"icon_calc_radio_down", 48, [](QPainter& p) {
             // Same ring as the unselected state, so toggling shifts nothing. The dot of radius 12
             // leaves a gap of 6.5 to the ring's inner edge at 18.5.
             ringed(p, INK);
             fillIn(p, yellow);
             circle(p, 24, 24, 12);
         }},
        {"icon_calc_close", 48, [](QPainter& p) {
             strokeIn(p, INK, 4);
             line(p, 13, 13, 35, 35);
             line(p, 35, 13, 13, 35);
         }},
        {"icon_calc_mobile_close", 48, [](QPainter& p) {
             fillIn(p, INK);
             circle(p, 24, 24, 21);
             strokeIn(p, white, 4);
             line(p, 16, 16, 32, 32);
             line(p, 32, 16, 16, 32);
         }},
    };
    // Generates eight avatars, from icon_calc_user_f_30 to icon_calc_user_m_60. The callback
    // captures sex and age by value because it runs long after the loop variables are gone.
    for (bool female : {true, false})
        for (int age : {30, 40, 50, 60})
            icons.push_back({QStringLiteral("icon_calc_user_%1_%2").arg(female ? "f" : "m").arg(age), 64,
                             [female, age](QPainter& p) { avatar(p, female, age); }});
    const std::vector<Glyph> more = {
        {"icon_calc_help", 48, [](QPainter& p) { ringed(p, INK); letter(p, "?", INK); }},
        {"icon_calc_info", 48, [](QPainter& p) { ringed(p, INK); letter(p, "i", INK); }},
        {"icon_calc_accept", 48, [](QPainter& p) {
             fillIn(p, teal);
             circle(p, 24, 24, 21);
             check(p, white, 4);
         }},
        {"icon_calc_delete", 48, [](QPainter& p) { trash(p); }},
        {"icon_calc_edit", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             polygon(p, {{10, 38}, {12, 30}, {32, 10}, {38, 16}, {18, 36}});
             line(p, 28, 14, 34, 20);
             line(p, 9, 42, 39, 42);
         }},
        {"icon_calc_money_income", 48, [](QPainter& p) {
             fillIn(p, yellow);
             circle(p, 24, 24, 19);
             letter(p, QStringLiteral("€"), INK, 24);
         }},
        {"icon_calc_family", 48, [](QPainter& p) {
             // The child is drawn last because it overlaps both adults: it covers x 18 to 30,
             // while they reach to 22.8 and start at 25.2. Its teal sets it apart in front of
             // them.
             person(p, 14, 8, 0.8, INK, Hair::Short);
             person(p, 34, 8, 0.8, INK, Hair::Long);
             person(p, 24, 22, 0.55, teal, Hair::Short);
         }},
        {"icon_calc_child_male", 48, [](QPainter& p) { person(p, 24, 12, 0.9, INK, Hair::Cap); }},
        {"icon_calc_child_female", 48, [](QPainter& p) { person(p, 24, 12, 0.9, INK, Hair::Ponytail); }},
        {"icon_calc_partner_male", 48, [](QPainter& p) { person(p, 24, 5, 1.3, INK, Hair::Short); }},
        {"icon_calc_partner_female", 48, [](QPainter& p) { person(p, 24, 5, 1.3, INK, Hair::Long); }},
        {"icon_calc_vehicle", 48, [](QPainter& p) { car(p, 1.0); }},
        {"icon_calc_vehicle_walk", 48, [](QPainter& p) {
             fillIn(p, INK);
             circle(p, 26, 8, 4.5);
             strokeIn(p, INK, 4);
             // The filling brush from the head is still set here, which does no harm because open
             // polylines are only stroked.
             polyline(p, {{25, 15}, {22, 28}, {15, 41}});
             polyline(p, {{22, 28}, {30, 34}, {31, 42}});
             polyline(p, {{14, 24}, {20, 17}, {25, 15}, {31, 21}, {36, 23}});
         }},
        {"icon_calc_vehicle_bus", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(9, 6, 30, 32), 5, 5);
             line(p, 9, 24, 39, 24);
             line(p, 9, 13, 39, 13);
             line(p, 15, 38, 15, 43);
             line(p, 33, 38, 33, 43);
             fillIn(p, INK);
             circle(p, 15, 31, 2.2);
             circle(p, 33, 31, 2.2);
         }},
        {"icon_calc_vehicle_bicycle", 48, [](QPainter& p) {
             strokeIn(p, INK, 3);
             p.setBrush(Qt::NoBrush);
             wheel(p, 12, 31, 8);
             wheel(p, 36, 31, 8);
             polyline(p, {{12, 31}, {20, 18}, {32, 18}, {36, 31}});
             polyline(p, {{20, 18}, {25, 31}, {32, 18}});
             line(p, 17, 14, 23, 14);
             polyline(p, {{31, 12}, {32, 18}});
         }},
        {"icon_calc_vehicle_motorcycle", 48, [](QPainter& p) {
             strokeIn(p, INK, 3);
             p.setBrush(Qt::NoBrush);
             wheel(p, 11, 32, 7);
             wheel(p, 37, 32, 7);
             polyline(p, {{11, 32}, {19, 22}, {31, 22}, {37, 32}});
             polyline(p, {{31, 22}, {29, 14}, {34, 14}});
             line(p, 16, 19, 25, 19);
         }},
        {"icon_calc_vehicle_car", 48, [](QPainter& p) { car(p, 0.95); }},
        {"icon_calc_living", 48, [](QPainter& p) { house(p, 9, 7, 30, 34, 2); }},
        {"icon_calc_living_small", 48, [](QPainter& p) { house(p, 14, 17, 20, 24, 0); }},
        {"icon_calc_living_medium", 48, [](QPainter& p) { house(p, 11, 11, 26, 30, 1); }},
        {"icon_calc_living_big", 48, [](QPainter& p) { house(p, 6, 5, 36, 37, 2); }},
        {"icon_calc_vacation", 48, [](QPainter& p) {
             sun(p, 34, 13, 7);
             strokeIn(p, INK);
             // The sun leaves a yellow brush, and drawPath fills even an open curve, so without
             // this the trunk would get a yellow belly.
             p.setBrush(Qt::NoBrush);
             line(p, 6, 41, 42, 41);
             QPainterPath trunk;
             trunk.moveTo(18, 41);
             trunk.cubicTo(18, 30, 20, 24, 23, 17);
             p.drawPath(trunk);
             polyline(p, {{10, 20}, {23, 17}, {32, 24}});
             polyline(p, {{14, 11}, {23, 17}, {26, 8}});
         }},
        {"icon_calc_vacation_small", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             polygon(p, {{6, 40}, {24, 10}, {42, 40}});
             polyline(p, {{24, 10}, {19, 40}});
             polyline(p, {{24, 10}, {29, 40}});
             line(p, 4, 40, 44, 40);
         }},
        {"icon_calc_vacation_medium", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(8, 15, 32, 24), 4, 4);
             p.drawRoundedRect(QRectF(18, 8, 12, 7), 2, 2);
             line(p, 16, 15, 16, 39);
             line(p, 32, 15, 32, 39);
             line(p, 13, 39, 13, 42);
             line(p, 35, 39, 35, 42);
         }},
        {"icon_calc_vacation_big", 48, [](QPainter& p) {
             fillIn(p, INK);
             p.save();
             // The plane is modelled around the origin, flying to the right, with its wings
             // mirrored about y 0. Moving the origin to the box centre and turning by -35 degrees
             // lifts the nose, since y points down; the tip (20, 0) lands near (40.4, 12.5).
             p.translate(24, 24);
             p.rotate(-35);
             polygon(p, {{-20, -2.5}, {14, -2.5}, {20, 0}, {14, 2.5}, {-20, 2.5}});
             polygon(p, {{-2, -2}, {6, -2}, {-6, -18}, {-10, -18}});
             polygon(p, {{-2, 2}, {6, 2}, {-6, 18}, {-10, 18}});
             polygon(p, {{-18, -2}, {-13, -2}, {-17, -9}, {-20, -9}});
             polygon(p, {{-18, 2}, {-13, 2}, {-17, 9}, {-20, 9}});
             p.restore();
         }},
        {"icon_calc_pet", 48, [](QPainter& p) { paw(p); }},
        {"icon_calc_pet_small", 48, [](QPainter& p) { fish(p); }},
        {"icon_calc_pet_medium", 48, [](QPainter& p) { catHead(p); }},
        {"icon_calc_pet_big", 48, [](QPainter& p) { dogHead(p); }},
        {"alert", 24, [](QPainter& p) {
             fillIn(p, red);
             QPainterPath triangle;
             triangle.moveTo(24, 5);
             triangle.lineTo(45, 42);
             triangle.lineTo(3, 42);
             triangle.closeSubpath();
             p.drawPath(triangle);
             // White strokes come after the red triangle, which they have to cover; the dot then
             // needs fillIn again, as strokeIn left the red brush in place.
             strokeIn(p, white, 4.5);
             line(p, 24, 17, 24, 29);
             fillIn(p, white);
             circle(p, 24, 36, 2.6);
         }},
        {"checkmark", 24, [](QPainter& p) { check(p, green, 5.5); }},
        {"icon_file", 48, [](QPainter& p) {
             strokeIn(p, INK);
             p.setBrush(Qt::NoBrush);
             polygon(p, {{10, 5}, {29, 5}, {38, 14}, {38, 43}, {10, 43}});
             polyline(p, {{29, 5}, {29, 14}, {38, 14}});
             line(p, 16, 23, 32, 23);
             line(p, 16, 30, 32, 30);
             line(p, 16, 37, 26, 37);
         }},
        {"icon_attention", 48, [](QPainter& p) {
             fillIn(p, orange);
             circle(p, 24, 24, 21);
             letter(p, "!", white, 28);
         }},
    };
    icons.insert(icons.end(), more.begin(), more.end());
    return icons;
}

std::vector<Glyph> vectorIcons()
{
    return {
        {"Icon_Dashboard_Video_Play", 48, [](QPainter& p) {
             videoDisc(p);
             fillIn(p, LIGHT);
             // The triangle's centre of gravity lies at x (19 + 35 + 19) / 3 = 24.3, so it looks
             // centred on the disc although its bounding box sits to the right.
             polygon(p, {{19, 14}, {35, 24}, {19, 34}});
         }},
        {"Icon_Dashboard_Video_Download", 48, [](QPainter& p) {
             videoDisc(p);
             downArrow(p, LIGHT, 13, 33);
         }},
        {"Icon_Dashboard_Video_Stop", 48, [](QPainter& p) {
             videoDisc(p);
             fillIn(p, LIGHT);
             p.drawRoundedRect(QRectF(16, 16, 16, 16), 2, 2);
         }},
        {"Icon_Burger", 48, [](QPainter& p) {
             strokeIn(p, LIGHT, 4);
             line(p, 8, 13, 40, 13);
             line(p, 8, 24, 40, 24);
             line(p, 8, 35, 40, 35);
         }},
        {"Icon_Check", 48, [](QPainter& p) { check(p, LIGHT); }},
        {"Icon_CheckboxCheck", 48, [](QPainter& p) {
             strokeIn(p, LIGHT, 3);
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(6, 6, 36, 36), 4, 4);
             check(p, LIGHT, 4);
         }},
        {"icon_arrow_nocircle", 48, [](QPainter& p) { chevron(p, true, LIGHT); }},
        {"Icon_Play", 48, [](QPainter& p) {
             fillIn(p, LIGHT);
             polygon(p, {{14, 8}, {38, 24}, {14, 40}});
         }},
        {"icon_download", 48, [](QPainter& p) {
             downArrow(p, LIGHT, 6, 30);
             strokeIn(p, LIGHT, 4);
             polyline(p, {{8, 32}, {8, 41}, {40, 41}, {40, 32}});
         }},
        {"Icon_Pause", 48, [](QPainter& p) {
             fillIn(p, LIGHT);
             p.drawRoundedRect(QRectF(12, 8, 8, 32), 2, 2);
             p.drawRoundedRect(QRectF(28, 8, 8, 32), 2, 2);
         }},
        {"Icon_Volume_2", 48, [](QPainter& p) {
             speaker(p);
             arc(p, 9);
             arc(p, 17);
         }},
        {"Icon_Volume_1", 48, [](QPainter& p) {
             speaker(p);
             arc(p, 9);
         }},
        {"Icon_Volume_X", 48, [](QPainter& p) {
             speaker(p);
             line(p, 30, 18, 41, 30);
             line(p, 41, 18, 30, 30);
         }},
        {"Icon_Close", 48, [](QPainter& p) {
             strokeIn(p, LIGHT, 4);
             line(p, 11, 11, 37, 37);
             line(p, 37, 11, 11, 37);
         }},
        {"Icon_StartSync", 48, [](QPainter& p) {
             ringed(p, LIGHT);
             downArrow(p, LIGHT, 13, 34);
         }},
        {"Icon_PauseSync", 48, [](QPainter& p) {
             ringed(p, LIGHT);
             // Removes the ring's pen as well as setting the brush, so the two bars keep their
             // exact width of 5.
             fillIn(p, LIGHT);
             p.drawRect(QRectF(17, 15, 5, 18));
             p.drawRect(QRectF(26, 15, 5, 18));
         }},
        {"Icon_Arrow", 48, [](QPainter& p) {
             ringed(p, LIGHT);
             chevron(p, true, LIGHT, 3.5);
         }},
    };
}
} // namespace Glyphs
