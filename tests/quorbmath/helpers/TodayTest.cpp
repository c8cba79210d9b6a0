#include "quorbmath/helpers/Today.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Steps a clock of its own so that the minute cache can be tested without waiting.
class TodayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Today::setToday(std::nullopt);
        _now = QDateTime(QDate(2025, 3, 9), QTime(23, 59, 30)).toMSecsSinceEpoch();
        Today::setClockSource([this] { return _now; });
    }

    void TearDown() override { Today::setClockSource({}); }

    qint64 _now = 0;
};

TEST_F(TodayTest, CachesTheDateForAMinute)
{
    const DumbDate& first = Today::today();
    EXPECT_TRUE(first.equals({2025, 3, 9}));

    _now += 30000;
    const DumbDate& second = Today::today();
    EXPECT_EQ(&first, &second);
    // Past midnight the cached previous day is still handed out.
    EXPECT_TRUE(second.equals({2025, 3, 9}));

    _now += 30000;
    EXPECT_TRUE(Today::today().equals({2025, 3, 9}));

    _now += 1000;
    EXPECT_TRUE(Today::today().equals({2025, 3, 10}));
}

TEST_F(TodayTest, AClockSetBackKeepsTheCachedDate)
{
    EXPECT_TRUE(Today::today().equals({2025, 3, 9}));
    _now -= 2LL * 24 * 3600 * 1000;
    EXPECT_TRUE(Today::today().equals({2025, 3, 9}));
    _now += 2LL * 24 * 3600 * 1000 + 60001;
    EXPECT_TRUE(Today::today().equals({2025, 3, 10}));
}

TEST_F(TodayTest, AFixedDateWinsUntilCleared)
{
    EXPECT_TRUE(Today::today().equals({2025, 3, 9}));
    Today::setToday(DumbDate(2031, 7, 4));
    _now += 10LL * 24 * 3600 * 1000;
    EXPECT_TRUE(Today::today().equals({2031, 7, 4}));

    Today::setToday(std::nullopt);
    EXPECT_TRUE(Today::today().equals({2025, 3, 19}));
}

TEST_F(TodayTest, TheSystemClockIsTheDefault)
{
    Today::setClockSource({});
    DumbDate expected;
    expected.setByDate(QDate::currentDate());
    EXPECT_TRUE(Today::today().equals(expected));
}

} // namespace
