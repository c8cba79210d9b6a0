// Where the family's figures stand and the paths they drive.
#include "wizard/stageComponents/HorizontalDistributedCoords.h"
#include "wizard/stageComponents/PathCalculator.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyLayout, CentreRowGathersTheStrollersUnderTheLeftmostStandingMember)
{
    const struct
    {
        MembersCountDAO counts;
        int center, width;
        std::vector<int> others, strollers;
    } cases[] = {
        {{1, 2}, 800, 80, {760, 840}, {760}},
        {{2, 3}, 800, 80, {720, 800, 880}, {680, 760}},
        {{0, 0}, 800, 80, {}, {}},
        {{2, 0}, 800, 80, {}, {760, 840}}, // strollers only: on the centre line
        {{0, 1}, 800, 80, {800}, {}},
        {{0, 1}, 800, 81, {799}, {}}, // an odd width is cut twice
    };
    HorizontalDistributedCoords coords;
    for (const auto& c : cases) {
        coords.distributeToCenter(c.counts, c.center, c.width);
        EXPECT_EQ(coords.vecOthersPos, c.others) << c.counts.others << " standing, " << c.counts.strollers;
        EXPECT_EQ(coords.vecStrollersPos, c.strollers) << c.counts.others << " standing, " << c.counts.strollers;
        EXPECT_EQ(coords.others(), c.counts.others);
        EXPECT_EQ(coords.strollers(), c.counts.strollers);
    }
}

TEST(FamilyLayout, BackRowRunsLeftFromTheRightEdgeWithAGapBeforeTheStrollers)
{
    const struct
    {
        MembersCountDAO counts;
        std::vector<int> others, strollers;
    } cases[] = {
        {{1, 2}, {1016, 968}, {872}},
        {{2, 3}, {1016, 968, 920}, {824, 728}},
        {{0, 1}, {1016}, {}},
        {{0, 0}, {}, {}},
    };
    HorizontalDistributedCoords coords;
    for (const auto& c : cases) {
        coords.distributeRightAligned(c.counts, 1040, 48);
        EXPECT_EQ(coords.vecOthersPos, c.others);
        EXPECT_EQ(coords.vecStrollersPos, c.strollers);
    }
}

TEST(FamilyLayout, ALayoutReplacesTheSlotsOfTheOneBefore)
{
    HorizontalDistributedCoords coords;
    coords.distributeToCenter({2, 3}, 800, 80);
    coords.distributeRightAligned({0, 1}, 1040, 48);
    EXPECT_EQ(coords.vecOthersPos, std::vector<int>{1016});
    EXPECT_TRUE(coords.vecStrollersPos.empty());
}

// A straight line of two pairs of 80 pixels each. The bend of each pair
// rises 4 pixels (5 % of 80); a floor at y 0 flattens it, which shortens
// the control distance and with it the number of points.
TEST(FamilyPath, PointsPerPairFollowTheControlDistance)
{
    const std::vector<QPointF> line = {{0, 0}, {80, 0}, {160, 0}};
    const PathCalculator open(CalculationArea(-1000, -1000, 1000, 1000));
    const std::vector<QPoint> bent = open.quadraticBezierPath(line);
    ASSERT_EQ(bent.size(), 24u); // 1 / (1 / 5.66 / 2) rounded up, per pair
    EXPECT_EQ(bent.front(), QPoint(0, 0));
    EXPECT_EQ(bent[12], QPoint(80, 0)) << "the second pair starts on its waypoint";
    EXPECT_LT(bent[6].y(), 0) << "the path bends to the left of its way, upwards on screen";
    EXPECT_NE(bent.back(), QPoint(160, 0)) << "the last waypoint is not part of the path";

    const PathCalculator floored(CalculationArea(-1000, 0, 1000, 1000));
    const std::vector<QPoint> flat = floored.quadraticBezierPath(line);
    ASSERT_EQ(flat.size(), 16u); // control distance 4: steps of 1/8
    for (const QPoint& p : flat)
        EXPECT_EQ(p.y(), 0);
}

TEST(FamilyPath, LongerPairsGetProportionallyMorePointsAndFewWaypointsNone)
{
    const PathCalculator calc(CalculationArea(0, 0, 2000, 2000));
    EXPECT_TRUE(calc.quadraticBezierPath({{100, 600}, {400, 600}}).empty());
    EXPECT_TRUE(calc.quadraticBezierPath({}).empty());
    const std::vector<QPoint> path = calc.quadraticBezierPath({{1000, 600}, {700, 650}, {400, 680}}, 0.5);
    // About 0.28 points per pixel of way at step 0.5.
    const double way = std::hypot(300, 50) + std::hypot(300, 30);
    EXPECT_NEAR(double(path.size()), 0.28 * way, 4);
    EXPECT_EQ(path.front(), QPoint(1000, 600));
}

TEST(FamilyPath, AControlPointOnItsWaypointGivesThatPointOnly)
{
    const PathCalculator calc(CalculationArea(0, 0, 2000, 2000));
    // A pair of one waypoint twice has no way to bend into.
    const std::vector<QPoint> path = calc.quadraticBezierPath({{100, 100}, {100, 100}, {180, 100}});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), QPoint(100, 100));
    EXPECT_EQ(path[1], QPoint(100, 100)) << "then the second pair, from the same point";
}

} // namespace
