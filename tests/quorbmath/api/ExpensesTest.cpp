/*
 * Checks how Expenses keeps an amount for today and one for the pension start in each category.
 * Today's amount comes from a typed value or a priced option and is projected with yearly growth
 * rates, unless a future amount was set by hand, which then takes precedence. The projection
 * depends on the current day and on the start date given to the constructor, so the expected
 * products change with both. The id functions turn option numbers into the keys of the price
 * tables and throw on unknown numbers.
 */
#include "quorbmath/api/Expenses.h"

#include "quorbmath/QuorbMathTesting.h"

#include <cmath>
#include <limits>

namespace {

class ExpensesTest : public QuorbMathTest
{
};

TEST_F(ExpensesTest, ProjectsYearByYearToThePensionStart)
{
    Expenses expenses(DumbDate(2028, 1, 1));
    expenses.updateTransportExpensesByValue(100);
    EXPECT_EQ(expenses.getTransportExpenses(), 100);
    // From 2025 to 2028 there are three yearly factors, multiplied and not added. Additional
    // expenses below use a different series of rates.
    EXPECT_NEAR(expenses.getTransportExpensesFuture(), 100 * 1.0554 * 1.0509 * 1.0464, 1e-9);
    expenses.updateAdditionalExpenses(50, false);
    EXPECT_NEAR(expenses.getAdditionalExpensesFuture(), 50 * 1.015 * 1.014 * 1.014, 1e-9);
}

// Each category keeps the growth of its last years: a projection after a
// change of today or of the pension start counts the new years.
TEST_F(ExpensesTest, ProjectionFollowsTodayAndThePensionStartAfterARead)
{
    Expenses expenses(DumbDate(2028, 1, 1));
    expenses.updateTransportExpensesByValue(100);
    EXPECT_NEAR(expenses.getTransportExpensesFuture(), 100 * 1.0554 * 1.0509 * 1.0464, 1e-9);
    Today::setToday(DumbDate(2026, 5, 15));
    expenses.updateTransportExpensesByValue(100);
    // With today in 2026 the first factor, 1.0554, drops out. The months play no part: May 2026 to
    // January 2028 still counts as two years.
    EXPECT_NEAR(expenses.getTransportExpensesFuture(), 100 * 1.0509 * 1.0464, 1e-9);
    Expenses later(DumbDate(2029, 1, 1));
    later.updateTransportExpensesByValue(100);
    // A start one year later adds one factor, 1.0427, at the end.
    EXPECT_NEAR(later.getTransportExpensesFuture(), 100 * 1.0509 * 1.0464 * 1.0427, 1e-9);
}

TEST_F(ExpensesTest, NoProjectionWithAStartThisYearOrEarlier)
{
    // Only the years are compared, so December of the current year adds no growth, and an earlier
    // start does not shrink the amount.
    for (const DumbDate& start : {DumbDate(2025, 12, 1), DumbDate(2020, 1, 1)}) {
        Expenses expenses(start);
        expenses.updateHousingExpensesByValue(900);
        EXPECT_EQ(expenses.getHousingExpenseFuture(), 900);
    }
}

TEST_F(ExpensesTest, YearsOutsideTheRateTableTakeItsNearestYear)
{
    fixToday({2079, 3, 1});
    Expenses late(DumbDate(2083, 1, 1));
    late.updateTransportExpensesByValue(100);
    // Four years lie between 2079 and 2083, and each takes the same last rate instead of failing.
    EXPECT_NEAR(late.getTransportExpensesFuture(), 100 * std::pow(1.0189, 4), 1e-9);

    fixToday({2020, 3, 1});
    Expenses early(DumbDate(2024, 1, 1));
    early.updateFamilyExpensesByValue(100);
    // At the early end the first rate is repeated three times before the next one, 1.027, applies.
    EXPECT_NEAR(early.getFamilyExpensesFuture(), 100 * std::pow(1.032, 3) * 1.027, 1e-9);
}

TEST_F(ExpensesTest, HandSetFutureAmounts)
{
    Expenses expenses(DumbDate(2040, 1, 1));
    expenses.updatePetExpensesByValue(50);
    // Kept for later: projected / 50 is the pure growth factor, which must fit any other amount of
    // today too.
    const double projected = expenses.getPetExpensesFuture();
    EXPECT_GT(projected, 50);

    // The flag true addresses the amount at the start and leaves today's 50 untouched.
    expenses.updatePetExpensesByValue(80, true);
    EXPECT_EQ(expenses.getPetExpensesFuture(), 80);
    EXPECT_EQ(expenses.getPetExpenses(), 50);
    // A new amount for today keeps the hand-set one at the start.
    expenses.updatePetExpensesByValue(60);
    EXPECT_EQ(expenses.getPetExpenses(), 60);
    EXPECT_EQ(expenses.getPetExpensesFuture(), 80);
    // 0 (and a typed value that is no number) switch it off again.
    expenses.updatePetExpensesByValue(0, true);
    // The projection returns and starts from the newer 60, not from the 50 entered first.
    EXPECT_NEAR(expenses.getPetExpensesFuture(), projected / 50 * 60, 1e-9);
    expenses.updatePetExpensesByValue(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_NEAR(expenses.getPetExpensesFuture(), projected / 50 * 60, 1e-9);
}

TEST_F(ExpensesTest, PricesByOption)
{
    // The start lies in the current year, so no growth blurs the option prices.
    Expenses expenses(DumbDate(2025, 6, 1));
    expenses.updateTransportExpensesById(3);
    expenses.updatePetExpensesById(2);
    EXPECT_EQ(expenses.getTransportExpenses(), 135);
    EXPECT_EQ(expenses.getPetExpenses(), 86);
    expenses.updateTransportExpensesById(6, true);
    EXPECT_EQ(expenses.getTransportExpenses(), 135);
    EXPECT_EQ(expenses.getTransportExpensesFuture(), 472);
    EXPECT_EQ(expenses.presentExpenses(), 135 + 86);
    // The sum takes the hand-set 472 for transport and the unchanged 86 for the pet, 558 together.
    EXPECT_EQ(expenses.futureExpenses(), 472 + 86);
}

TEST_F(ExpensesTest, HouseholdPricesFollowTheHouseholdOfEachMode)
{
    Expenses expenses(DumbDate(2030, 1, 1));
    const double growth = 1.038 * 1.03 * 1.026 * 1.0243 * 1.0244;
    // Today two adults with two children, at the start two adults alone.
    expenses.updateHousingExpenses(10, 22, 20);
    EXPECT_EQ(expenses.getHousingExpenses(), 1235);
    EXPECT_NEAR(expenses.getHousingExpenseFuture(), 1137 * growth, 1e-9);
    // A price set for the start is taken as it stands, without growth, and today's 1235 stays.
    expenses.updateHousingExpenses(31, 10, 25, true);
    EXPECT_EQ(expenses.getHousingExpenses(), 1235);
    EXPECT_EQ(expenses.getHousingExpenseFuture(), 2287);

    expenses.updateVacationExpenses(2, 10, 25);
    EXPECT_EQ(expenses.getVacationExpenses(), 109);
    EXPECT_NEAR(expenses.getVacationExpensesFuture(),
                363 * 1.0293 * 1.0243 * 1.0193 * 1.0111 * 1.0109, 1e-9);

    expenses.updateFamilyExpensesById(22, 20);
    EXPECT_EQ(expenses.getFamilyExpenses(), 1488);
    EXPECT_NEAR(expenses.getFamilyExpensesFuture(), 1090 * 1.023 * 1.022 * 1.021 * 1.021 * 1.0207, 1e-9);
    // Today's price of a household, as the hand-set amount at the start.
    expenses.updateFamilyExpensesFutureById(25);
    EXPECT_EQ(expenses.getFamilyExpensesFuture(), 2044);
    expenses.updateFamilyExpensesById(10, 10);
    EXPECT_EQ(expenses.getFamilyExpenses(), 545);
    EXPECT_EQ(expenses.getFamilyExpensesFuture(), 2044);
}

TEST_F(ExpensesTest, IdsMapToTheirKeys)
{
    // The tens digit gives the adults and the units digit the children, so 23 is two adults with
    // three children.
    const std::pair<int, const char*> families[] = {{10, "oneAdultNoChildren"},    {15, "oneAdultFiveChildren"},
                                                    {20, "twoAdultsNoChildren"},   {23, "twoAdultsThreeChildren"},
                                                    {25, "twoAdultsFiveChildren"}};
    for (const auto& [id, key] : families) {
        EXPECT_EQ(Expenses::familyIdToString(id), QString::fromLatin1(key));
    }
    EXPECT_EQ(Expenses::housingIdToString(21), QStringLiteral("ownTownhouse"));
    EXPECT_EQ(Expenses::housingIdToString(30), QStringLiteral("rentalHouse"));
    EXPECT_EQ(Expenses::vacationIdToString(3), QStringLiteral("cruise"));
    EXPECT_EQ(Expenses::transportIdToString(0), QStringLiteral("walking"));
    EXPECT_EQ(Expenses::transportIdToString(5), QStringLiteral("mediumCar"));
    EXPECT_EQ(Expenses::petIdToString(1), QStringLiteral("hamster"));
}

TEST_F(ExpensesTest, UnknownIdsAreErrors)
{
    // 16 lies between the two blocks 10 to 15 and 20 to 25, so a plain check for 10 to 26 would
    // not catch it. The calls are wrapped so that they throw inside the try block below.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Expenses::familyIdToString(16); }, "Unknown Family ID"},
        {[] { Expenses::familyIdToString(9); }, "Unknown Family ID"},
        {[] { Expenses::familyIdToString(26); }, "Unknown Family ID"},
        {[] { Expenses::housingIdToString(12); }, "Unknown Housing ID"},
        {[] { Expenses::vacationIdToString(4); }, "Unknown Vacation ID"},
        {[] { Expenses::transportIdToString(7); }, "Unknown Transport ID"},
        {[] { Expenses::petIdToString(-1); }, "Unknown Pet ID"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    Expenses expenses(DumbDate(2030, 1, 1));
    expenses.updateHousingExpenses(10, 10, 10);
    // 30 is a housing option but no household. The error comes although today's household is
    // valid, and today's amount still reads 770 afterwards.
    EXPECT_THROW(expenses.updateHousingExpenses(10, 10, 30), std::runtime_error);
    EXPECT_EQ(expenses.getHousingExpenses(), 770);
}

} // namespace
