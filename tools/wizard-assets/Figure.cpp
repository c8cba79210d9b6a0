/*
 * Draws a person from flat shapes, combining proportions blended from the age, the person's
 * colours and a pose. Proportions are shares of the figure's height, which u() turns into painter
 * units; the origin is the ground point between the feet, and up is negative y. draw() moves the
 * painter there, paints the legs and then, lifted and leaned, the upper body from back to front,
 * so later shapes cover earlier ones. The order of those calls is what puts hair behind the
 * shoulders and a held prop in front of the body. Drawing changes no member, so one figure can be
 * drawn in many poses.
 */
#include "Figure.h"

#include "ArtKit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ArtKit;

namespace FigureArt {
namespace {

// Side 0 is the viewer's left, where x is negative, so this one factor mirrors a pose's outward x
// for both sides.
double sign(int side) { return side == 0 ? -1.0 : 1.0; }

// The middle joint of a limb from `root` to `end`, bent outwards and, when
// both bends are as far out, downwards.
QPointF joint(QPointF root, QPointF end, double l1, double l2, double outwards)
{
    QPointF d = end - root;
    double dist = std::hypot(d.x(), d.y());
    // An end lying on the root gives no direction to divide by, so the joint simply hangs l1
    // below.
    if (dist < 1e-6)
        return root + QPointF(0, l1);
    // Two circles around root and end meet only between |l1 - l2| and l1 + l2. With two halves of
    // 50 and an end 100 away, 99.999 is used, which leaves an almost straight limb.
    dist = std::clamp(dist, std::abs(l1 - l2) + 1e-3, l1 + l2 - 1e-3);
    const QPointF dir = d / std::hypot(d.x(), d.y());
    // The joint lies a along the line from the root and h beside it, on one side or the other.
    // With l1 = l2 = 50 and ends 80 apart, a is 40 and h is 30. The max() catches a tiny negative
    // from rounding.
    const double a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, l1 * l1 - a * a));
    const QPointF perp(-dir.y(), dir.x());
    const QPointF one = root + dir * a + perp * h, other = root + dir * a - perp * h;
    // A limb hanging straight down has both candidates at the same height, so outwards decides;
    // one held straight out sideways has them at the same x, so the lower one wins.
    const auto score = [outwards](QPointF p) { return p.x() * outwards + p.y() * 0.8; };
    return score(one) >= score(other) ? one : other;
}

// The limb's end pulled back to its reach.
QPointF reach(QPointF root, QPointF end, double length)
{
    const QPointF d = end - root;
    const double dist = std::hypot(d.x(), d.y());
    // Scaling the offset keeps the limb's direction: an end 120 away with a length of 100 is moved
    // to 100/120 of the way. An end within reach is returned untouched, even one lying on the
    // root.
    return dist > length ? root + d * (length / dist) : end;
}

} // namespace

Figure::Figure(const Person& person, double height) : _person(person), _height(height), _build(buildFor(person.age)) {}

// Blends between neighbouring builds: 6 and under is the child, 16 the teen, 30 and over the
// adult, while 11 and 23 lie halfway. Both branches give the teen at 16, so a figure that ages
// does not jump there.
Figure::Build Figure::buildFor(double age)
{
    // Legs as wide as their gap closes when standing: one clean silhouette.
    const Build child{0.105, 0.69, 0.40, 0.112, 0.078, 0.33, 0.062, 0.09};
    const Build teen{0.08, 0.77, 0.47, 0.102, 0.072, 0.37, 0.052, 0.082};
    const Build adult{0.07, 0.80, 0.49, 0.108, 0.074, 0.38, 0.05, 0.08};
    const auto blend = [](const Build& a, const Build& b, double t) {
        // Ages below 6 or above 30 would otherwise carry the proportions on past the child's and
        // the adult's.
        t = std::clamp(t, 0.0, 1.0);
        return Build{lerp(a.head, b.head, t),           lerp(a.shoulderY, b.shoulderY, t), lerp(a.hipY, b.hipY, t),
                     lerp(a.shoulderW, b.shoulderW, t), lerp(a.hipW, b.hipW, t),           lerp(a.arm, b.arm, t),
                     lerp(a.limb, b.limb, t),           lerp(a.legW, b.legW, t)};
    };
    return age < 16 ? blend(child, teen, (age - 6) / 10) : blend(teen, adult, (age - 16) / 14);
}

double Figure::heightToFit(QSizeF box, double age)
{
    const Build b = buildFor(age);
    // Arms down, the figure is as wide as its shoulders and two arms.
    const double width = 2 * (b.shoulderW + b.limb * 1.6);
    // The smaller limit wins. An adult's width share is 2 * (0.108 + 0.05 * 1.6) = 0.376, so a box
    // 100 wide and 300 high allows 288 by height but 94 / 0.376 = 250 by width, and the result is
    // 250.
    return std::min(box.height() * 0.96, box.width() * 0.94 / width);
}

QPointF Figure::shoulder(int side) const
{
    // The arm starts almost half its own width inside the torso's edge and a little below its top,
    // so that its upper end overlaps the torso instead of hanging beside it.
    return {sign(side) * u(_build.shoulderW - _build.limb * 0.45), -u(_build.shoulderY - _build.limb * 0.3)};
}

// Half a leg's width in from the pelvis edge, which brings the leg's outer side level with it.
QPointF Figure::hip(int side) const { return {sign(side) * u(_build.hipW - _build.legW * 0.5), -u(_build.hipY)}; }

// The head's lower edge floats 0.028 above the shoulder line; drawTorso's neck reaches 0.035 up
// and closes that gap.
QPointF Figure::headCentre() const { return {0, -u(_build.shoulderY + 0.028 + _build.head)}; }

QColor Figure::hairColour() const
{
    // Greying starts at 44, is halfway at 56 and stops at 0.9 from 65.6 on, so a trace of the
    // person's own colour is left.
    return mix(_person.hair, QColor(0xe4, 0xe2, 0xde), std::clamp((_person.age - 44) / 24, 0.0, 0.9));
}

void Figure::draw(QPainter& p, QPointF ground, const Pose& pose, Part part) const
{
    p.save();
    p.translate(ground);
    if (part != Part::Upper)
        drawLegs(p, pose);
    if (part != Part::Lower) {
        // Only the upper body is moved here: drawLegs adds the bob to the hips itself, and the
        // legs do not lean.
        p.translate(0, -u(pose.bob));
        // Moving the origin to the hip line and back makes the lean turn about the hips. Turning
        // about the ground point would swing the torso off the legs.
        p.translate(0, -u(_build.hipY));
        p.rotate(pose.lean);
        p.translate(0, u(_build.hipY));
        drawHairBack(p);
        drawTorso(p);
        drawArm(p, pose, 0);
        drawArm(p, pose, 1);
        drawHead(p, pose);
        // Comes after the head so that the prop lies in front of everything. The hand is worked
        // out with the same reach as in drawArm, and the two must stay alike or the prop leaves
        // the hand. holdingHand is used as an index and must be 0 or 1.
        if (pose.held != HandProp::None) {
            const int s = pose.holdingHand;
            const QPointF hand = reach(shoulder(s), shoulder(s) + QPointF(sign(s) * u(pose.hand[s].x()), u(pose.hand[s].y())),
                                       u(_build.arm));
            drawHeldProp(p, hand, pose.held);
        }
    }
    p.restore();
}

void Figure::drawLegs(QPainter& p, const Pose& pose) const
{
    // The leg ends 0.02 above the ground, where the shoe sits. The rest pose asks for about 0.47,
    // which is an adult's full leg; a child's is 0.40 - 0.02 = 0.38, so reach() pulls the foot up
    // and one pose serves both.
    const double leg = u(_build.hipY) - u(0.02);
    // Under a skirt the legs are bare skin with a slight tint of the skirt's colour.
    const QColor trousers = _person.skirt ? mix(_person.skin, _person.bottom, 0.15) : _person.bottom;
    for (int side = 0; side < 2; ++side) {
        // Feet are measured from the lifted hip, so a raised body takes them along unless the pose
        // puts them further down.
        const QPointF h = hip(side) - QPointF(0, u(pose.bob));
        const QPointF foot = reach(h, h + QPointF(sign(side) * u(pose.foot[side].x()), u(pose.foot[side].y())), leg);
        // Seen from the front a knee bends towards the viewer: the leg only
        // looks shorter, its knee barely leaves the line.
        const QPointF knee = (h + foot) / 2 + (joint(h, foot, leg / 2, leg / 2, sign(side)) - (h + foot) / 2) * 0.22;
        stroke(p, QPolygonF({h, knee, foot}), u(_build.legW), trousers);
        // The shoe points a little outwards, the way a standing person's do.
        ellipse(p, foot + QPointF(sign(side) * u(0.014), u(0.004)), u(_build.legW * 0.78), u(0.022), _person.shoes);
    }
    // Covers the tops of both legs. It runs from 0.045 above the hip line to 0.03 below, and the
    // torso ends 0.02 below, so the two overlap and a small lean opens no gap at the waist.
    const QRectF pelvis(-u(_build.hipW), -u(_build.hipY + 0.045) - u(pose.bob), u(2 * _build.hipW), u(0.075));
    box(p, pelvis, _person.bottom, u(0.02));
    if (_person.skirt) {
        // The skirt starts just above the pelvis so that it hides it, and flares to 1.55 times the
        // hip width. The hem's control point at 0.215 makes it sag to 0.2075 in the middle.
        const double top = -u(_build.hipY + 0.05) - u(pose.bob);
        QPainterPath skirt;
        skirt.moveTo(-u(_build.hipW), top);
        skirt.lineTo(u(_build.hipW), top);
        skirt.lineTo(u(_build.hipW * 1.55), top + u(0.2));
        skirt.quadTo(0, top + u(0.215), -u(_build.hipW * 1.55), top + u(0.2));
        skirt.closeSubpath();
        fill(p, skirt, _person.bottom);
    }
}

void Figure::drawTorso(QPainter& p) const
{
    const double top = -u(_build.shoulderY), bottom = -u(_build.hipY - 0.02);
    const double sw = u(_build.shoulderW), hw = u(_build.hipW + 0.006);
    // Scales the control points beside the waist, so a smaller value draws the sides further in.
    const double waist = _person.sex == Sex::Female && _person.age > 13 ? 0.86 : 0.97;
    // The outline goes down the right side and back up the left with mirrored numbers; a change to
    // one side needs the same change on the other.
    QPainterPath torso;
    torso.moveTo(-sw + u(0.02), top);
    torso.lineTo(sw - u(0.02), top);
    torso.quadTo(sw, top, sw, top + u(0.03));
    torso.cubicTo(sw * waist, (top + bottom) / 2, hw, bottom - u(0.06), hw, bottom);
    torso.lineTo(-hw, bottom);
    torso.cubicTo(-hw, bottom - u(0.06), -sw * waist, (top + bottom) / 2, -sw, top + u(0.03));
    torso.quadTo(-sw, top, -sw + u(0.02), top);
    fill(p, torso, _person.top);
    // Neck and collar.
    box(p, QRectF(-u(0.022), top - u(0.035), u(0.044), u(0.05)), _person.skin, u(0.01));
    QPainterPath collar;
    collar.moveTo(-u(0.035), top);
    collar.lineTo(0, top + u(0.035));
    collar.lineTo(u(0.035), top);
    collar.closeSubpath();
    fill(p, collar, _person.skin);
}

void Figure::drawArm(QPainter& p, const Pose& pose, int side) const
{
    const QPointF s = shoulder(side);
    const double length = u(_build.arm);
    // A resting hand 0.37 down is within an adult's arm of 0.38, so the elbow bends slightly; a
    // child's arm of 0.33 is shorter, and the hand is pulled back to it.
    const QPointF hand = reach(s, s + QPointF(sign(side) * u(pose.hand[side].x()), u(pose.hand[side].y())), length);
    const QPointF elbow = joint(s, hand, length / 2, length / 2, sign(side));
    stroke(p, QPolygonF({s, elbow, hand}), u(_build.limb), _person.top);
    // Short sleeves on children, cuffs on everyone else.
    if (_person.age < 13)
        segment(p, elbow, hand, u(_build.limb * 0.82), _person.skin);
    // Painted last to cover the end of the sleeve or forearm.
    disc(p, hand, u(_build.limb * 0.62), _person.skin);
}

void Figure::drawHairBack(QPainter& p) const
{
    // This runs before the torso and the head, which then hide all but the hair sticking out
    // around them. Long hair reaches 1.9 head radii below the head's centre and so falls behind
    // the shoulders.
    const QPointF c = headCentre();
    const double r = u(_build.head);
    const QColor hair = hairColour();
    switch (_person.hairStyle) {
    case Hair::Bob: box(p, QRectF(c.x() - r * 1.12, c.y() - r * 0.6, r * 2.24, r * 1.55), hair, r * 0.5); break;
    case Hair::Long: box(p, QRectF(c.x() - r * 1.15, c.y() - r * 0.6, r * 2.3, r * 2.5), hair, r * 0.6); break;
    case Hair::Ponytail: ellipse(p, c + QPointF(r * 1.05, r * 0.35), r * 0.38, r * 0.75, hair); break;
    case Hair::Pigtails:
        for (const double s : {-1.0, 1.0})
            ellipse(p, c + QPointF(s * r * 1.1, r * 0.2), r * 0.32, r * 0.5, hair);
        break;
    case Hair::Short: break;
    }
}

void Figure::drawHead(QPainter& p, const Pose& pose) const
{
    const QPointF c = headCentre();
    const double r = u(_build.head);
    // The ears come before the face disc, which covers their inner part and leaves about 0.16 of a
    // radius showing.
    for (const double s : {-1.0, 1.0})
        disc(p, c + QPointF(s * r * 0.96, r * 0.08), r * 0.2, mix(_person.skin, QColor(0, 0, 0), 0.06));
    disc(p, c, r, _person.skin);
    drawHairFront(p);
    const QColor ink = Palette::darkGrey;
    // A full look moves the eyes by 0.16 of a radius but the mouth by only 0.12, which suggests a
    // slight turn of the head.
    const QPointF eyes = c + QPointF(pose.look * r * 0.16, r * 0.02);
    // Sunglasses are drawn here and not in drawHeadProp because they replace the eyes and must
    // move with the look. They also take the place of the glasses worn from 48 on.
    if (pose.head == HeadProp::Sunglasses) {
        for (const double s : {-1.0, 1.0})
            box(p, QRectF(eyes.x() + s * r * 0.38 - r * 0.26, eyes.y() - r * 0.16, r * 0.52, r * 0.32), Palette::darkGrey, r * 0.12);
        segment(p, eyes - QPointF(r * 0.15, r * 0.05), eyes + QPointF(r * 0.15, -r * 0.05), r * 0.08, Palette::darkGrey);
    } else {
        for (const double s : {-1.0, 1.0})
            disc(p, eyes + QPointF(s * r * 0.36, 0), r * 0.1, ink);
        if (_person.age >= 48) {
            p.setPen(QPen(ink, r * 0.07));
            p.setBrush(Qt::NoBrush);
            for (const double s : {-1.0, 1.0})
                p.drawEllipse(eyes + QPointF(s * r * 0.36, 0), r * 0.24, r * 0.21);
            p.drawLine(eyes + QPointF(-r * 0.12, 0), eyes + QPointF(r * 0.12, 0));
        }
    }
    for (const double s : {-1.0, 1.0})
        ellipse(p, c + QPointF(s * r * 0.55, r * 0.32), r * 0.17, r * 0.11, withAlpha(Palette::berry, 40));
    const QPointF mouth = c + QPointF(pose.look * r * 0.12, r * 0.42);
    // The laughing mouth is a filled curve closed by a straight upper edge; the smile below is the
    // same kind of curve, left open and only stroked.
    if (pose.joy) {
        QPainterPath open;
        open.moveTo(mouth + QPointF(-r * 0.26, -r * 0.05));
        open.quadTo(mouth + QPointF(0, r * 0.38), mouth + QPointF(r * 0.26, -r * 0.05));
        open.closeSubpath();
        fill(p, open, QColor(0x8a, 0x22, 0x2a));
    } else {
        p.setPen(QPen(ink, r * 0.075, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(mouth + QPointF(-r * 0.2, -r * 0.04));
        smile.quadTo(mouth + QPointF(0, r * 0.14), mouth + QPointF(r * 0.2, -r * 0.04));
        p.drawPath(smile);
    }
    // Headgear goes on after the hair so that it covers it.
    drawHeadProp(p, pose.head);
}

void Figure::drawHairFront(QPainter& p) const
{
    const QPointF c = headCentre();
    const double r = u(_build.head);
    const QColor hair = hairColour();
    QPainterPath skull;
    skull.addEllipse(c + QPointF(0, -r * 0.1), r * 1.07, r * 1.02);
    QPainterPath above;
    // Men from 56 on leave this method early, so their hair style has no effect here, though
    // drawHairBack still follows it.
    const bool receding = _person.sex == Sex::Male && _person.age >= 56;
    if (receding) {
        // Only the sides are left.
        for (const double s : {-1.0, 1.0})
            ellipse(p, c + QPointF(s * r * 0.92, -r * 0.15), r * 0.2, r * 0.38, hair);
        return;
    }
    // The hairline relative to the head's centre, negative being up. The rectangle starts 1.3
    // radii above the centre and is 1.3 radii plus this high, so its lower edge lands exactly on
    // the line.
    const double line = _person.hairStyle == Hair::Short ? -r * 0.42 : -r * 0.3;
    above.addRect(QRectF(c.x() - r * 1.2, c.y() - r * 1.3, r * 2.4, r * 1.3 + line));
    QPainterPath cap = skull.intersected(above);
    // A parting: the fringe sweeps down to one side.
    QPainterPath fringe;
    // This shape is wider than the hair should be; intersecting it with the skull below trims it
    // to the head's outline.
    fringe.moveTo(c + QPointF(-r * 0.95, line));
    fringe.quadTo(c + QPointF(-r * 0.2, line - r * 0.1), c + QPointF(r * 0.25, line - r * 0.5));
    fringe.quadTo(c + QPointF(r * 0.7, line + r * 0.1), c + QPointF(r * 1.0, line + r * 0.2));
    fringe.lineTo(c + QPointF(r * 1.0, line - r * 0.6));
    fringe.lineTo(c + QPointF(-r * 0.95, line - r * 0.6));
    fringe.closeSubpath();
    // Cap and fringe overlap, and joining them first gives a single outline to fill.
    fill(p, cap.united(skull.intersected(fringe)), hair);
    // Only women reach this at 58, since men have already returned above.
    if (_person.hairStyle != Hair::Short && _person.age >= 58)
        disc(p, c + QPointF(0, -r * 1.05), r * 0.42, hair); // a bun
}

void Figure::drawHeadProp(QPainter& p, HeadProp prop) const
{
    const QPointF c = headCentre();
    const double r = u(_build.head);
    switch (prop) {
    case HeadProp::BikeHelmet: {
        // The curve peaks about 1.26 radii above the centre, just over the cap of hair at 1.12, so
        // no hair shows through the top.
        QPainterPath dome;
        dome.moveTo(c + QPointF(-r * 1.15, -r * 0.25));
        dome.cubicTo(c + QPointF(-r * 1.15, -r * 1.6), c + QPointF(r * 1.15, -r * 1.6), c + QPointF(r * 1.15, -r * 0.25));
        dome.closeSubpath();
        fill(p, dome, Palette::red);
        for (const double s : {-0.45, 0.0, 0.45})
            segment(p, c + QPointF(s * r, -r * 1.0), c + QPointF(s * r * 1.3, -r * 0.45), r * 0.14, Palette::white);
        segment(p, c + QPointF(-r * 0.9, -r * 0.2), c + QPointF(-r * 0.6, r * 0.7), r * 0.06, Palette::darkGrey);
        break;
    }
    case HeadProp::SunHat:
        ellipse(p, c + QPointF(0, -r * 0.55), r * 1.55, r * 0.3, Palette::sand);
        box(p, QRectF(c.x() - r * 0.85, c.y() - r * 1.35, r * 1.7, r * 0.85), Palette::sand, r * 0.35);
        box(p, QRectF(c.x() - r * 0.86, c.y() - r * 0.78, r * 1.72, r * 0.2), Palette::teal);
        break;
    case HeadProp::CaptainCap:
        box(p, QRectF(c.x() - r * 1.0, c.y() - r * 1.45, r * 2.0, r * 0.75), Palette::white, r * 0.3);
        box(p, QRectF(c.x() - r * 1.0, c.y() - r * 0.8, r * 2.0, r * 0.22), Palette::darkBlue);
        ellipse(p, c + QPointF(0, -r * 0.55), r * 0.9, r * 0.14, Palette::darkGrey);
        disc(p, c + QPointF(0, -r * 1.05), r * 0.18, Palette::yellow);
        break;
    // Neither needs anything here, as drawHead has already drawn the sunglasses.
    case HeadProp::None:
    case HeadProp::Sunglasses: break;
    }
}

void Figure::drawHeldProp(QPainter& p, QPointF hand, HandProp prop) const
{
    // Props are sized by the head's radius and placed from the hand, so they grow with the figure.
    // They are drawn under the body's lean and tilt with it.
    const double r = u(_build.head);
    switch (prop) {
    case HandProp::Ticket:
        // Saved so that the ticket's own tilt does not reach what is drawn later.
        p.save();
        p.translate(hand + QPointF(0, -r * 0.45));
        p.rotate(-12);
        box(p, QRectF(-r * 0.55, -r * 0.35, r * 1.1, r * 0.7), Palette::orange, r * 0.08);
        box(p, QRectF(-r * 0.42, -r * 0.2, r * 0.5, r * 0.1), Palette::white);
        box(p, QRectF(-r * 0.42, 0.0, r * 0.8, r * 0.08), withAlpha(Palette::white, 170));
        p.restore();
        break;
    case HandProp::Key:
        segment(p, hand, hand + QPointF(0, r * 0.5), r * 0.08, Palette::grey);
        box(p, QRectF(hand.x() - r * 0.38, hand.y() + r * 0.45, r * 0.76, r * 1.0), Palette::darkGrey, r * 0.25);
        disc(p, hand + QPointF(0, r * 0.75), r * 0.14, Palette::red);
        disc(p, hand + QPointF(0, r * 1.1), r * 0.1, Palette::lightGrey);
        break;
    case HandProp::Helmet:
        disc(p, hand + QPointF(0, r * 0.3), r * 0.75, Palette::red);
        box(p, QRectF(hand.x() - r * 0.55, hand.y() + r * 0.05, r * 1.1, r * 0.4), mix(Palette::lightBlue, Palette::white, 0.3),
            r * 0.2);
        break;
    case HandProp::Phone:
        box(p, QRectF(hand.x() - r * 0.28, hand.y() - r * 0.6, r * 0.56, r * 0.9), Palette::darkGrey, r * 0.1);
        box(p, QRectF(hand.x() - r * 0.2, hand.y() - r * 0.5, r * 0.4, r * 0.65), Palette::lightBlue, r * 0.05);
        break;
    case HandProp::None: break;
    }
}

} // namespace FigureArt
