/*
 * Builds the people of the wizard's pictures: fixed looks for the character, partner, children and
 * teenagers, and painters that draw them frame by frame. The look functions return a Person, which
 * the painter factories capture by value, so a painter stays valid after its arguments are gone.
 * Each figure painter sizes a Figure with heightToFit, picks a ground point near the bottom edge
 * and draws a pose there. The two ageing painters instead derive the person from the frame's index
 * through ageAt. The stroller is drawn from plain shapes, without a Figure.
 */
#include "People.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace ArtKit;
using FigureArt::Figure;
using FigureArt::Hair;
using FigureArt::Part;
using FigureArt::Person;
using FigureArt::Sex;

namespace People {
namespace {

// Shared across the groups: SKIN_LIGHT, for example, colours the female character, the male
// partner, some children and the baby, so a change here shows in several sequences.
const QColor SKIN_LIGHT(0xf6, 0xcf, 0xb0), SKIN_WARM(0xe3, 0xaa, 0x80), SKIN_DEEP(0xb9, 0x7a, 0x52);
const QColor HAIR_BROWN(0x6b, 0x43, 0x2a), HAIR_DARK(0x33, 0x27, 0x22), HAIR_BLOND(0xd8, 0xa8, 0x4e),
    HAIR_RED(0xb4, 0x55, 0x2a);


// The character's box: every clip of the character draws the figure at
// this size, so idle, walk and gesture frames line up.
const QSizeF CHARACTER_BOX(240, 420);

// Interpolates linearly between the two marks around the frame. For 'f', frame 46 lies between 22
// and 70, so the age is 40 + 10 * 24 / 48 = 45. Any sex other than 'f' takes the second table.
double ageAt(QChar sex, int frame)
{
    // The frames the wizard starts each decade on.
    const std::vector<std::pair<int, double>> marks = sex == 'f'
        ? std::vector<std::pair<int, double>>{{0, 30}, {22, 40}, {70, 50}, {112, 60}, {131, 66}}
        : std::vector<std::pair<int, double>>{{0, 30}, {27, 40}, {72, 50}, {118, 60}, {131, 64}};
    for (size_t i = 1; i < marks.size(); ++i)
        if (frame <= marks[i].first)
            return lerp(marks[i - 1].second, marks[i].second,
                        double(frame - marks[i - 1].first) / (marks[i].first - marks[i - 1].first));
    // Frames past the last mark keep the final age.
    return marks.back().second;
}

// The decade the ageing sequence shows at `frame`; the character's looks
// end with the fifties.
int decadeAt(QChar sex, int frame)
{
    // Integer division drops the years within a decade: 45 gives 40, while 66 gives 60 and is then
    // capped to 50.
    return std::min(50, int(ageAt(sex, frame)) / 10 * 10);
}

// The big pose: the character's box zoomed by this much, its top this many
// design units above the view.
constexpr double BIG_POSE_SCALE = 1.4;
double bigPoseTop(QChar sex, int decade)
{
    if (sex == 'f')
        return decade >= 50 ? -80 : -75;
    return decade == 30 ? -62 : decade == 40 ? -60 : -58;
}

} // namespace

Person character(QChar sex, double age)
{
    // The values are matched to Person's fields by position, and several neighbours are colours,
    // so swapping two of them would still compile.
    if (sex == 'f')
        return {Sex::Female, age, SKIN_LIGHT, HAIR_BROWN, Palette::teal, Palette::darkBlue, Palette::darkGrey, Hair::Bob, false};
    return {Sex::Male, age, SKIN_WARM, HAIR_DARK, Palette::barBlue, Palette::darkGrey, Palette::darkGrey, Hair::Short, false};
}

Person partner(QChar sex, double age)
{
    if (sex == 'f')
        return {Sex::Female, age, SKIN_WARM, HAIR_RED, Palette::berry, Palette::darkGrey, Palette::darkGrey, Hair::Long, true};
    return {Sex::Male, age, SKIN_LIGHT, HAIR_BLOND, Palette::green, Palette::barBlue, Palette::darkGrey, Hair::Short, false};
}

Person kid(QChar sex, int variant)
{
    // Variant 1 is one look; every other value gives the second.
    const QColor skin = variant == 1 ? SKIN_LIGHT : SKIN_DEEP;
    if (sex == 'f')
        return {Sex::Female, 7, skin, variant == 1 ? HAIR_BLOND : HAIR_DARK, Palette::yellow, Palette::red,
                Palette::berry, Hair::Pigtails, true};
    return {Sex::Male, 7, skin, variant == 1 ? HAIR_BROWN : HAIR_DARK, Palette::red, Palette::darkBlue, Palette::darkGrey,
            Hair::Short, false};
}

Person teen(QChar sex, int variant)
{
    const QColor skin = variant == 1 ? SKIN_WARM : SKIN_LIGHT;
    if (sex == 'f')
        return {Sex::Female, 17, skin, variant == 1 ? HAIR_DARK : HAIR_BLOND, Palette::berry, Palette::barBlue,
                Palette::white, Hair::Ponytail, false};
    return {Sex::Male, 17, skin, variant == 1 ? HAIR_BROWN : HAIR_RED, Palette::orange, Palette::barBlue, Palette::white,
            Hair::Short, false};
}

Painter characterClip(const Person& person, Motion::Kind kind, FigureArt::HeadProp head, FigureArt::HandProp held)
{
    return [=](QPainter& p, const Frame& f) {
        // Fitted to the fixed box, not to the frame, so a frame of another size would not rescale
        // the figure.
        const Figure figure(person, Figure::heightToFit(CHARACTER_BOX, person.age));
        FigureArt::Pose pose = Motion::pose(kind, f.t());
        // None leaves whatever prop the motion's own pose carries; another value replaces it.
        if (head != FigureArt::HeadProp::None)
            pose.head = head;
        if (held != FigureArt::HandProp::None)
            pose.held = held;
        figure.draw(p, QPointF(f.w() / 2, f.h() - 8), pose);
    };
}

Painter characterGround()
{
    // Uses the same ground point as characterClip, which draws no shadow itself; the two offsets
    // of 8 must change together.
    return [](QPainter& p, const Frame& f) { groundShadow(p, QPointF(f.w() / 2, f.h() - 8), f.w() * 0.3, 12); };
}

Painter ageing(QChar sex, double share)
{
    return [=](QPainter& p, const Frame& f) {
        const Person person = character(sex, ageAt(sex, f.index));
        const QSizeF box(f.w() * share, f.h());
        // The height is fitted for age 30 on every frame, so the scale does not jump while the
        // person's age advances.
        const Figure figure(person, Figure::heightToFit(box, 30));
        // The figure's box sits against the right edge: in a frame 400 wide with a share of 0.6,
        // the box is 240 wide and its centre is at 280.
        const QPointF ground(f.w() - box.width() / 2, f.h() - 6);
        groundShadow(p, ground, box.width() * 0.4, 8);
        figure.draw(p, ground, FigureArt::Pose());
    };
}

Painter bigPose(QChar sex)
{
    return [=](QPainter& p, const Frame& f) {
        const int decade = decadeAt(sex, f.index);
        // The age is held at 35, 45 or 55, so the looks change in steps at the decade marks,
        // unlike the gradual change in ageing.
        const Person person = character(sex, decade + 5); // as the character's own clips draw it
        // Height and ground offset take the same scale. In a frame 420 high, the female figure at
        // 30 stands at -75 + 1.4 * 412 = 501.8, below the bottom edge, so the frame cuts off the
        // legs.
        const Figure figure(person, BIG_POSE_SCALE * Figure::heightToFit(CHARACTER_BOX, person.age));
        // Standing, the feet are 8 above the view's bottom edge.
        figure.draw(p, QPointF(f.w() / 2, bigPoseTop(sex, decade) + BIG_POSE_SCALE * (f.h() - 8)), FigureArt::Pose());
    };
}

Painter member(const Person& person, Motion::Kind kind)
{
    return [=](QPainter& p, const Frame& f) {
        const Figure figure(person, Figure::heightToFit(f.size, person.age));
        const QPointF ground(f.w() / 2, f.h() - 4);
        groundShadow(p, ground, f.w() * 0.35, 5);
        figure.draw(p, ground, Motion::pose(kind, f.t()));
    };
}

// Draws the moving half of a partner split into two pictures. It must get the same person,
// lowerTop and lowerHeight as partnerLower, and frames of equal width, or the halves differ in
// scale and no longer meet.
Painter partnerUpper(const Person& person, Motion::Kind kind, double lowerTop, double lowerHeight)
{
    return [=](QPainter& p, const Frame& f) {
        // Measured from the upper picture's top: with lowerTop 200 and lowerHeight 150 the ground
        // is at 346, which may lie below this picture's own frame.
        const double ground = lowerTop + lowerHeight - 4;
        const Figure figure(person, Figure::heightToFit(QSizeF(f.w(), ground), person.age));
        figure.draw(p, QPointF(f.w() / 2, ground), Motion::pose(kind, f.t()), Part::Upper);
    };
}

Painter partnerLower(const Person& person, double lowerTop, double lowerHeight)
{
    return [=](QPainter& p, const Frame& f) {
        // The same ground seen from the lower picture's top: 146 in that example, and adding
        // lowerTop back gives the 346 that both halves fit their height to.
        const double ground = lowerHeight - 4;
        const Figure figure(person, Figure::heightToFit(QSizeF(f.w(), lowerTop + ground), person.age));
        groundShadow(p, QPointF(f.w() / 2, ground), f.w() * 0.38, 5);
        // The default pose keeps the legs still while the upper half moves; the shadow belongs to
        // this half alone.
        figure.draw(p, QPointF(f.w() / 2, ground), FigureArt::Pose(), Part::Lower);
    };
}

Painter stroller()
{
    return [](QPainter& p, const Frame& f) {
        const double w = f.w(), h = f.h();
        const double rock = 2.5 * swing(f.loop() * 3);
        // The basket bounces on its springs: straight edges stay straight.
        groundShadow(p, QPointF(w / 2, h - 5), w * 0.42, 5);
        // Wheels and shadow are drawn before the painter is moved, so they stay on the ground
        // while the basket bounces.
        for (const double x : {w * 0.26, w * 0.74}) {
            disc(p, QPointF(x, h - 14), 11, Palette::darkGrey);
            disc(p, QPointF(x, h - 14), 4.5, Palette::lightGrey);
        }
        p.save();
        // The origin is now the middle of the width, 40 above the bottom, and negative y points
        // up. The absolute value lets the basket only rise from its rest position, never sink
        // towards the wheels.
        p.translate(w / 2, h - 40 - std::abs(rock));
        segment(p, QPointF(w * 0.38, -28), QPointF(w * 0.48, -68), 4, Palette::darkGrey); // the handle
        QPainterPath basket;
        basket.moveTo(-w * 0.42, -32);
        basket.lineTo(w * 0.42, -32);
        basket.quadTo(w * 0.42, 6, 0, 8);
        basket.quadTo(-w * 0.42, 6, -w * 0.42, -32);
        fill(p, basket, Palette::lightBlue);
        box(p, QRectF(-w * 0.42, -36, w * 0.84, 8), Palette::darkTeal, 4);
        // The baby: head and a waving arm over the blanket.
        const Person baby{Sex::Female, 1, SKIN_LIGHT, HAIR_BLOND, Palette::yellow, Palette::yellow, Palette::white,
                          Hair::Short, false};
        // Drawn after the basket and its rim, so the head overlaps the rim. Only the baby's skin,
        // hair and top colours are used; its age and hair style have no effect here.
        disc(p, QPointF(w * 0.08, -46), 15, baby.skin);
        disc(p, QPointF(w * 0.08 - 5, -48), 2, Palette::darkGrey);
        disc(p, QPointF(w * 0.08 + 5, -48), 2, Palette::darkGrey);
        QPainterPath curl;
        curl.addEllipse(QPointF(w * 0.08, -60), 6, 4);
        fill(p, curl, baby.hair);
        const double wave = swing(f.loop() * 7);
        // The shoulder end stays fixed; the hand disc below repeats the same wave offset to stay
        // on the end of the arm.
        segment(p, QPointF(-w * 0.1, -34), QPointF(-w * 0.2 + 5 * wave, -52), 7, baby.top);
        disc(p, QPointF(-w * 0.2 + 5 * wave, -54), 4.5, baby.skin);
        // The hood over the head end.
        QPainterPath hood;
        hood.moveTo(w * 0.42, -32);
        hood.cubicTo(w * 0.46, -88, w * 0.1, -92, w * 0.2, -32);
        hood.closeSubpath();
        fill(p, hood, Palette::darkTeal);
        p.restore();
    };
}

} // namespace People
