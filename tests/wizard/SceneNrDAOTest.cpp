/*
 * Checks the numbers of the scenes around a centre, which wrap at both ends of a stage, and what
 * init and setScenesCount leave unchanged.
 */
#include "wizard/stageManager/SceneNrDAO.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Neighbourhood
{
    std::uint32_t center, count;
    std::array<std::uint32_t, 5> expected; // leftLeft, left, center, right, rightRight
};

std::array<std::uint32_t, 5> numbersOf(const SceneNrDAO& dao)
{
    return {dao.sceneNr_leftLeft(), dao.sceneNr_left(), dao.sceneNr_center(), dao.sceneNr_right(),
            dao.sceneNr_rightRight()};
}

} // namespace

TEST(SceneNrDAO, NeighboursWrapAroundBothEnds)
{
    // In a stage of 4 with centre 0, two to the left is 0 - 2 + 4 = 2, which is also two to the
    // right. With a single scene all five numbers are 0.
    const Neighbourhood cases[] = {
        {0, 4, {2, 3, 0, 1, 2}}, {3, 4, {1, 2, 3, 0, 1}}, {0, 1, {0, 0, 0, 0, 0}},
        {0, 2, {0, 1, 0, 1, 0}}, {1, 7, {6, 0, 1, 2, 3}}, {2, 3, {0, 1, 2, 0, 1}},
    };
    for (const auto& c : cases) {
        SceneNrDAO dao;
        ASSERT_TRUE(dao.init(c.center, c.count));
        EXPECT_EQ(numbersOf(dao), c.expected) << "centre " << c.center << " of " << c.count;
    }
}

TEST(SceneNrDAO, WritingTheCountKeepsTheNeighboursUntilTheNextInit)
{
    SceneNrDAO dao;
    dao.init(0, 4);
    dao.setScenesCount(3);
    EXPECT_EQ(dao.scenesCount(), 3u);
    // Number 3 is out of range for the new count of 3 and stays until init works the neighbours
    // out again.
    EXPECT_EQ(numbersOf(dao), (std::array<std::uint32_t, 5>{2, 3, 0, 1, 2}));
    dao.init(0, 3);
    EXPECT_EQ(numbersOf(dao), (std::array<std::uint32_t, 5>{1, 2, 0, 1, 2}));
}

TEST(SceneNrDAO, RefusesAnEmptyStageOrACentreOutsideIt)
{
    SceneNrDAO dao;
    dao.init(1, 4);
    // A refused init returns false and leaves the values from init(1, 4).
    EXPECT_FALSE(dao.init(0, 0));
    EXPECT_FALSE(dao.init(4, 4));
    EXPECT_EQ(dao.scenesCount(), 4u);
    EXPECT_EQ(numbersOf(dao), (std::array<std::uint32_t, 5>{3, 0, 1, 2, 3}));
}
