#include "quorbmath/api/IndexedTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const auto same = [](double value) { return value; };

// The dense table answers what a lookup of the nearest key in the map
// answers: exact keys, the nearer neighbour in a gap (the lower one on a
// tie), the end entries outside.
TEST(IndexedTableTest, AnswersAsTheNearestEntryOfTheMap)
{
    const std::map<int, double> gapped{{10, 1}, {14, 2}, {20, 3}};
    const IndexedTable<double> table = IndexedTable<double>::of(gapped, same);
    const std::pair<int, double> cases[] = {{10, 1}, {11, 1}, {12, 1}, {13, 2}, {14, 2}, {17, 2},
                                            {18, 3}, {20, 3}, {9, 1},  {-5, 1}, {21, 3}, {400, 3}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(table.at(key), expected) << key;
}

TEST(IndexedTableTest, FixedRangeClampsKeysIntoIt)
{
    const std::map<int, double> ages{{19, 9}, {20, 1}, {21, 2}, {22, 3}, {23, 99}};
    const IndexedTable<double> table = IndexedTable<double>::nearestOf(ages, 20, 22, same);
    EXPECT_EQ(table.at(19), 1);
    EXPECT_EQ(table.at(21), 2);
    EXPECT_EQ(table.at(23), 3);
}

TEST(IndexedTableTest, EmptyMapGivesTheEmptyValue)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const IndexedTable<double> table = IndexedTable<double>::of(std::map<int, double>(), same, none);
    EXPECT_TRUE(std::isnan(table.at(2030)));
    EXPECT_EQ(IndexedTable<double>().at(7), 0);
}

} // namespace
