#include "wizard/RingClip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

// The polygons keep to the safe side of both circles: all of the outer
// circle and everything outside the inner one lie in the clip, and the hole
// leaves out no more than its polygon's sides fall short of the circle.
TEST(RingClip, HoldsTheWholeRingAndLeavesOutOnlyTheHole)
{
    const QPointF centre(300, 200);
    const qreal outer = 180, inner = 90;
    const QPainterPath ring = RingClip::path(centre, outer, inner);
    const qreal sides = std::cos(std::numbers::pi / RingClip::CORNERS);
    for (int degree = 0; degree < 360; ++degree) {
        const qreal angle = degree * std::numbers::pi / 180;
        const QPointF direction(std::cos(angle), std::sin(angle));
        EXPECT_TRUE(ring.contains(centre + direction * outer)) << degree;
        EXPECT_TRUE(ring.contains(centre + direction * (inner + 0.01))) << degree;
        EXPECT_FALSE(ring.contains(centre + direction * (inner * sides - 0.01))) << degree;
        EXPECT_FALSE(ring.contains(centre + direction * (outer / sides + 0.01))) << degree;
    }
    const QPainterPath disc = RingClip::path(centre, outer, 0);
    EXPECT_TRUE(disc.contains(centre));
    EXPECT_TRUE(disc.contains(centre + QPointF(outer, 0)));
}
