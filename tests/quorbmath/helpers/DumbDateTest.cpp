/*
 * Pins down the date arithmetic of DumbDate, a plain year, month and day that may hold values no
 * calendar has. Tables cover day differences and month lengths; single tests cover completed
 * years, validity, text, conversion to and from QDate, and ordering. Several expected values
 * differ from the Gregorian calendar on purpose of the type's own rules, so they can't be replaced
 * by what QDate would give. The tests use no fixed today and share no state.
 */
#include "quorbmath/helpers/DumbDate.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct DiffCase
{
    // The later date comes first, in the order diffDays takes its arguments; swapping them changes
    // the result.
    DumbDate high;
    DumbDate low;
    int days;
};

class DiffDaysTest : public ::testing::TestWithParam<DiffCase>
{
};

TEST_P(DiffDaysTest, CountsDaysFromLowToHigh)
{
    const DiffCase& c = GetParam();
    EXPECT_EQ(DumbDate::diffDays(c.high, c.low), c.days) << c.low.toString().toStdString() << " to "
                                                          << c.high.toString().toStdString();
}

// The year steps are multiples of one year length, not calendar counts: 2019 to 2021 gives 2 * 366
// = 732 where the calendar has 731, and 2020 to 2024 gives 4 * 365 = 1460 where it has 1461. Month
// steps do follow the calendar: 31 January to 1 March 2024 is 1 + 29 = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiffDaysTest,
    ::testing::Values(
        // The year step counts 366 whenever the lower year is divisible by 4.
        DiffCase{{2021, 6, 1}, {2019, 6, 1}, 732}, DiffCase{{2024, 3, 1}, {2020, 3, 1}, 1460},
        DiffCase{{2021, 1, 15}, {2020, 1, 15}, 366}, DiffCase{{2020, 1, 15}, {2019, 1, 15}, 365},
        // Month and day steps are exact, month ends and February included.
        DiffCase{{2024, 3, 1}, {2024, 1, 31}, 30}, DiffCase{{2023, 3, 1}, {2023, 1, 31}, 29},
        DiffCase{{2025, 12, 31}, {2025, 1, 1}, 364}, DiffCase{{2026, 1, 1}, {2025, 12, 31}, 1},
        DiffCase{{2025, 5, 15}, {2025, 5, 15}, 0}, DiffCase{{2025, 3, 7}, {2025, 2, 28}, 7},
        // A high date in an earlier year gives a count within the year.
        DiffCase{{2003, 1, 1}, {2005, 6, 15}, -14}));

struct DaysInMonthCase
{
    int year;
    int month;
    int days;
};

class DaysInMonthTest : public ::testing::TestWithParam<DaysInMonthCase>
{
};

TEST_P(DaysInMonthTest, KnowsEveryMonth)
{
    const DaysInMonthCase& c = GetParam();
    EXPECT_EQ(DumbDate::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// Month 0 has 31 days like December, while 13 and -1 give 0 instead of wrapping. Divisibility by 4
// alone makes a leap year here, so 1900 and 2100 get 29 days in February, unlike in the Gregorian
// calendar.
INSTANTIATE_TEST_SUITE_P(Cases, DaysInMonthTest,
                         ::testing::Values(DaysInMonthCase{2025, 0, 31}, DaysInMonthCase{2025, 1, 31},
                                           DaysInMonthCase{2025, 2, 28}, DaysInMonthCase{2024, 2, 29},
                                           DaysInMonthCase{1900, 2, 29}, DaysInMonthCase{2100, 2, 29},
                                           DaysInMonthCase{2025, 4, 30}, DaysInMonthCase{2025, 11, 30},
                                           DaysInMonthCase{2025, 12, 31}, DaysInMonthCase{2025, 13, 0},
                                           DaysInMonthCase{2025, -1, 0}));

TEST(DiffYearsByDayTest, CountsTheAnniversaryAsCompleted)
{
    const DumbDate born(1990, 3, 15);
    EXPECT_EQ(DumbDate::diffYearsByDay({2025, 3, 15}, born), 35);
    EXPECT_EQ(DumbDate::diffYearsByDay({2025, 3, 14}, born), 34);
    // Day 20 is past day 15, but February is before March: the month has to decide before the day
    // is looked at.
    EXPECT_EQ(DumbDate::diffYearsByDay({2025, 2, 20}, born), 34);
    // Born on 29 February: the year completes on 1 March without that day.
    EXPECT_EQ(DumbDate::diffYearsByDay({2001, 2, 28}, {2000, 2, 29}), 0);
    EXPECT_EQ(DumbDate::diffYearsByDay({2001, 3, 1}, {2000, 2, 29}), 1);
    EXPECT_EQ(DumbDate::diffYearsByDay({2020, 1, 1}, {2025, 1, 1}), -5);
}

TEST(DumbDateTest, ValidityTestsOnlyTheLowerBounds)
{
    EXPECT_FALSE(DumbDate().valid());
    EXPECT_TRUE(DumbDate(2001, 2, 31).valid());
    EXPECT_FALSE(DumbDate(2001, 0, 5).valid());
    EXPECT_FALSE(DumbDate(2001, 5, 0).valid());

    DumbDate date(2025, 3, 7);
    date.invalidate();
    // Invalidating clears all three fields, so the result equals a date of zeros and not just some
    // other invalid date.
    EXPECT_TRUE(date.equals(DumbDate(0, 0, 0)));
}

TEST(DumbDateTest, TextHasNoLeadingZeros)
{
    EXPECT_EQ(DumbDate(2025, 3, 7).toString(), QStringLiteral("2025-3-7"));
    EXPECT_EQ(DumbDate().toString(), QStringLiteral("0-0-0"));
}

TEST(DumbDateTest, ConvertsToAndFromCalendarDates)
{
    // Overflow is carried on instead of refused: 31 February 2001 is three days past the 28th, so
    // 3 March, and month 13 of 2024 becomes January 2025. A date of zeros is not carried anywhere
    // and gives an invalid QDate.
    EXPECT_EQ(DumbDate(2001, 2, 31).toDate(), QDate(2001, 3, 3));
    EXPECT_EQ(DumbDate(2024, 13, 1).toDate(), QDate(2025, 1, 1));
    EXPECT_EQ(DumbDate(2025, 3, 7).toDate(), QDate(2025, 3, 7));
    EXPECT_FALSE(DumbDate().toDate().isValid());

    DumbDate date(1, 1, 1);
    date.setByDate(QDate(2024, 2, 29));
    EXPECT_TRUE(date.equals({2024, 2, 29}));
    // An invalid QDate overwrites the valid date held so far, so no old value stays behind.
    date.setByDate(QDate());
    EXPECT_FALSE(date.valid());
}

TEST(DumbDateTest, LaterComparesYearThenMonthThenDay)
{
    // The smaller fields point the other way here: month 1 and day 1 are below 12 and 31, yet the
    // year alone decides.
    EXPECT_TRUE(DumbDate(2025, 1, 1).isLaterThan({2024, 12, 31}));
    EXPECT_TRUE(DumbDate(2025, 2, 1).isLaterThan({2025, 1, 31}));
    EXPECT_TRUE(DumbDate(2025, 2, 2).isLaterThan({2025, 2, 1}));
    EXPECT_FALSE(DumbDate(2025, 2, 2).isLaterThan({2025, 2, 2}));
    // Month 0 sorts before January.
    EXPECT_TRUE(DumbDate(1959, 1, 1).isLaterThan({1959, 0, 0}));
    EXPECT_FALSE(DumbDate(1958, 12, 31).isLaterThan({1959, 0, 0}));
}

TEST(DumbDateTest, CopyIsIndependent)
{
    const DumbDate original(2025, 5, 15);
    DumbDate copy = original.copy();
    copy.year = 2030;
    EXPECT_EQ(original.year, 2025);
    EXPECT_EQ(copy.year, 2030);
}

} // namespace
