// The edit buttons' layout on plain rectangles: buttons come apart from
// each other and from the bodies, stay on the area and near their place.
#include "wizard/stageComponents/EditButtonLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr qreal GAP = 10;
const QRectF AREA(0, 0, 1000, 700);

// A body of 60 x 200 standing with its feet at (x, 600), and the button
// of 90 x 100 over its head.
QRectF body(qreal x, qreal height = 200) { return QRectF(x - 30, 600 - height, 60, height); }
QRectF buttonOver(const QRectF& b) { return QRectF(b.center().x() - 45, b.top() - GAP - 100, 90, 100); }

bool clear(const QRectF& a, const QRectF& b) { return !a.adjusted(-GAP + 1e-6, -GAP + 1e-6, GAP - 1e-6, GAP - 1e-6).intersects(b); }

TEST(EditButtonLayout, ButtonsComeApartFromEachOtherAndTheBodiesAndStayNearTheirPlace)
{
    const struct
    {
        const char* what;
        std::vector<QRectF> bodies;
    } cases[] = {
        {"neighbours of one height, closer than a button is wide", {body(400), body(480), body(560), body(640), body(720)}},
        {"a short body in front of a tall one", {body(400, 380), body(400, 120), body(480, 300)}},
        {"heights going down to the right", {body(400, 380), body(480, 300), body(560, 240), body(640, 200)}},
        {"one body", {body(500)}},
        {"a button's place under the area's top, sideways room beside it", {body(100, 380), body(100, 120), body(400, 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRectF> natural;
        for (const QRectF& b : c.bodies)
            natural.push_back(buttonOver(b));
        const std::vector<QRectF> placed = EditButtonLayout::apart(c.bodies, natural, GAP, AREA);
        ASSERT_EQ(placed.size(), natural.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].size(), natural[i].size());
            EXPECT_TRUE(AREA.contains(placed[i]));
            EXPECT_LE(std::abs(placed[i].left() - natural[i].left()), EditButtonLayout::MAX_SHIFT * natural[i].width());
            EXPECT_LE(placed[i].top(), natural[i].top()) << "a button never sinks towards the heads";
            for (std::size_t j = 0; j < placed.size(); ++j) {
                EXPECT_TRUE(clear(placed[i], c.bodies[j])) << i << " on body " << j;
                if (i != j) {
                    EXPECT_TRUE(clear(placed[i], placed[j])) << i << " on button " << j;
                }
            }
        }
    }
}

TEST(EditButtonLayout, ButtonsAlreadyApartStayWhereTheyAre)
{
    const std::vector<QRectF> bodies = {body(200), body(400, 300), body(600, 150)};
    std::vector<QRectF> natural;
    for (const QRectF& b : bodies)
        natural.push_back(buttonOver(b));
    EXPECT_EQ(EditButtonLayout::apart(bodies, natural, GAP, AREA), natural);
}

// Where no place on the area is clear, the button still keeps off the
// others, above the area's top: a button over a body is never the answer.
TEST(EditButtonLayout, WithoutRoomOnTheAreaAButtonRisesPastItsTop)
{
    const std::vector<QRectF> bodies = {QRectF(0, 50, 1000, 550)};
    const std::vector<QRectF> placed = EditButtonLayout::apart(bodies, {QRectF(455, 100, 90, 100)}, GAP, AREA);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], QRectF(455, -60, 90, 100));
}

TEST(EditButtonLayout, AFigureWithoutAButtonTakesNoPlace)
{
    const std::vector<QRectF> bodies = {body(400), body(480)};
    const std::vector<QRectF> placed = EditButtonLayout::apart(bodies, {QRectF(), buttonOver(bodies[1])}, GAP, AREA);
    EXPECT_TRUE(placed[0].isEmpty());
    EXPECT_EQ(placed[1], buttonOver(bodies[1]));
}

} // namespace
