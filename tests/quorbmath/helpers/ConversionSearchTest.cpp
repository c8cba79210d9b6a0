#include "quorbmath/helpers/ConversionSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Records every amount the search asks for.
struct RecordingGap
{
    std::function<double(double)> gap;
    std::vector<double> asked;

    ConversionSearch::GapFunction function()
    {
        return [this](double x) {
            asked.push_back(x);
            return gap(x);
        };
    }
    bool allFinite() const
    {
        for (double x : asked) {
            if (!std::isfinite(x)) {
                return false;
            }
        }
        return true;
    }
};

// A whole-euro gap that closes at `root` and never closes again before it.
double linearGap(double x, double root)
{
    return root - std::trunc(x);
}

struct EndCase
{
    const char* name;
    std::function<double(double)> gap;
    double expected;
    size_t gapsComputed;
};

class ConversionSearchEndTest : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(ConversionSearchEndTest, EndsAsSoonAsTheGapCloses)
{
    RecordingGap recording{GetParam().gap, {}};
    EXPECT_EQ(ConversionSearch::run(recording.function(), 20, 400, 5), GetParam().expected);
    EXPECT_EQ(recording.asked.size(), GetParam().gapsComputed);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ConversionSearchEndTest,
    ::testing::Values(
        EndCase{"NoGapWithoutConversion", [](double) { return -120.0; }, 0, 1},
        EndCase{"GapExactlyClosedWithoutConversion", [](double x) { return linearGap(x, 0); }, 0, 1},
        EndCase{"MinimumCloses", [](double x) { return linearGap(x, 15); }, 20, 3},
        EndCase{"MinimumClosesExactly", [](double x) { return linearGap(x, 20); }, 20, 3},
        EndCase{"MaximumStillOpen", [](double x) { return linearGap(x, 450); }, 400, 3},
        EndCase{"MaximumClosesExactly", [](double x) { return linearGap(x, 400); }, 400, 3},
        // The estimate lands on the root, the next one beside it, then the
        // walk from 135 finds the first grid value that closes: 140.
        EndCase{"FalsePositionThenWalk", [](double x) { return linearGap(x, 137); }, 140, 7}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(ConversionSearchTest, GivesUpAfterSixEstimatesFarFromTheirBrackets)
{
    RecordingGap recording{[](double x) { return x < 300 ? 1.0 : -1.0; }, {}};
    EXPECT_TRUE(std::isnan(ConversionSearch::run(recording.function(), 20, 400, 5)));
    EXPECT_EQ(recording.asked.size(), 3u + 6u);
}

TEST(ConversionSearchTest, GivesUpAfterSixGridValues)
{
    RecordingGap recording{[](double x) { return x == 20 ? 0.001 : (x < 390 ? 1.0 : -1000.0); }, {}};
    EXPECT_TRUE(std::isnan(ConversionSearch::run(recording.function(), 20, 400, 5)));
    EXPECT_EQ(recording.asked.size(), 3u + 1u + 6u);
}

// The walk would step past the maximum; the maximum is known to close the gap.
TEST(ConversionSearchTest, NeverAnswersMoreThanTheMaximum)
{
    RecordingGap recording{[](double x) { return x == 20 ? 0.001 : (x < 41 ? 1.0 : -1.0); }, {}};
    EXPECT_EQ(ConversionSearch::run(recording.function(), 20, 42, 5), 42);
    for (double x : recording.asked) {
        EXPECT_LE(x, 42);
    }
}

TEST(ConversionSearchTest, NonNumbersNeverReachTheGap)
{
    const std::function<double(double)> gaps[] = {
        [](double x) { return x == 0 ? 1.0 : (x == 20 ? INF : -1.0); },
        [](double x) { return x == 0 ? 1.0 : std::numeric_limits<double>::quiet_NaN(); },
        [](double x) { return x == 400 ? -INF : 1.0; },
    };
    for (const auto& gap : gaps) {
        RecordingGap recording{gap, {}};
        const double result = ConversionSearch::run(recording.function(), 20, 400, 5);
        EXPECT_TRUE(std::isnan(result) || (result >= 0 && result <= 400)) << result;
        EXPECT_TRUE(recording.allFinite());
    }
    RecordingGap zeroStep{[](double x) { return x == 20 ? 0.001 : (x < 390 ? 1.0 : -1.0); }, {}};
    EXPECT_TRUE(std::isnan(ConversionSearch::run(zeroStep.function(), 20, 400, 0)));
    EXPECT_TRUE(zeroStep.allFinite());
}

// A gap that answers differently for the same amount (as a gap that jumps
// within a euro can) leaves both ends of the bracket equal: no slope is left,
// and the search walks the grid instead of dividing by zero.
TEST(ConversionSearchTest, EqualEndValuesDoNotDivideByZero)
{
    std::vector<double> answers = {1, 1, -1, 0, 5, 0};
    size_t next = 0;
    RecordingGap recording{[&](double) { return next < answers.size() ? answers[next++] : -1.0; }, {}};
    // A negative step (a broken configuration) keeps every estimate "far".
    EXPECT_EQ(ConversionSearch::run(recording.function(), 20, 400, -1), 210);
    EXPECT_TRUE(recording.allFinite());
    EXPECT_EQ(recording.asked.size(), answers.size() + 1);
}

TEST(ConversionSearchTest, GridStartBelowTheEstimate)
{
    const std::pair<double, double> cases[] = {{21, 25}, {24.9, 25}, {27.3, 25}, {103, 100}, {105, 105}, {20, 20}};
    for (const auto& [estimate, start] : cases) {
        EXPECT_DOUBLE_EQ(ConversionSearch::gridStart(estimate, 20, 5), start) << estimate;
    }
    EXPECT_TRUE(std::isnan(ConversionSearch::gridStart(100, 20, 0)));
}

} // namespace
