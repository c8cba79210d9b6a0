/*
 * Runs the whole Employee model, from a master data record through pensions and expenses to the
 * gap between them. Most tests fix the expenses by hand relative to the net pension, so that the
 * gap is known, and then check its rounding, the conversion amount that closes it, or its split
 * into percentages. Pensions, expenses and the gap hang together: changing the onward conversion
 * changes the net pension and with it the gap, so the order of the setters matters.
 */
#include "quorbmath/api/Employee.h"
#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/Salary.h"

#include "quorbmath/QuorbMathTesting.h"

#include <cmath>

namespace {

class EmployeeTest : public QuorbMathTest
{
protected:
    // Hand-sets the future expenses so that the gap without conversion is `gap` euros.
    static void setGapWithoutConversion(Employee& employee, double gap)
    {
        // The conversion must be 0 before the net pension is read, or the gap would be measured
        // from a pension that already includes it. The helper leaves it at 0. With a gap of 150
        // the expenses become net + 150.
        employee.pensions().setOnwardWandlung(0);
        const double net = employee.pensions().gesamtNetto();
        employee.expenses().updateAdditionalExpenses(net + gap, true);
    }
};

TEST_F(EmployeeTest, FirstModelLoadsTheConfigurationOnce)
{
    // Clearing the flag makes the next Employee load the configuration itself.
    Constants::initialized = false;
    const Employee first(record(R"({"BeforeTax": 3000})"));
    EXPECT_TRUE(Constants::initialized);
    EXPECT_EQ(Constants::bilanzstichtag().year, 2025);

    Today::setToday(DumbDate(2031, 1, 2));
    // The text is a marker: a second load would replace it with the configured value.
    Constants::vo2003 = QStringLiteral("kept");
    const Employee second(record(R"({"BeforeTax": 3000})"));
    EXPECT_EQ(Constants::vo2003, QStringLiteral("kept")) << "not loaded again";
    EXPECT_EQ(Constants::bilanzstichtag().year, 2031) << "the balance-sheet year follows today";
    EXPECT_EQ(second.salary().salary(), 3000);
    EXPECT_TRUE(second.expenses().futureExpenses() == 0);
    EXPECT_EQ(second.masterdata().beforeTax(), 3000);
}

TEST_F(EmployeeTest, GapIsRoundedHalfUp)
{
    // Nothing earned, nothing paid: the net pension is 0.
    Employee employee{QJsonObject()};
    ASSERT_EQ(employee.pensions().gesamtNetto(), 0);
    // Halves go towards plus infinity, also below zero: -2.5 becomes -2, where std::round would
    // give -3.
    const std::pair<double, double> cases[] = {{100.5, 101}, {100.49, 100}, {-2.5, -2}, {-2.51, -3}, {0, 0}};
    for (const auto& [expenses, gap] : cases) {
        employee.expenses().updateAdditionalExpenses(expenses, true);
        EXPECT_EQ(employee.versorgungsLuecke(), gap) << expenses;
    }
}

TEST_F(EmployeeTest, OptimalConversionEndings)
{
    Employee employee(record(R"({"DateOfBirth": "01.01.1985", "approxMethod": 1800, "CurDcAmount": 50})"));
    // 123.45 lies off the grid of amounts that are tried, so finding it again afterwards shows
    // that the search restored the caller's value, both with a surplus and after a real search.
    const double kept = 123.45;

    // A surplus needs no conversion.
    setGapWithoutConversion(employee, -120);
    EXPECT_EQ(employee.versorgungsLuecke(), -120);
    employee.pensions().setOnwardWandlung(kept);
    EXPECT_EQ(employee.optimaleWandlung(), 0);
    EXPECT_EQ(employee.pensions().onwardWandlung(), kept);

    // One euro of gap: the smallest amount closes it.
    setGapWithoutConversion(employee, 1);
    EXPECT_EQ(employee.optimaleWandlung(), 20);

    // A gap that not even the largest amount closes.
    setGapWithoutConversion(employee, 5000);
    // The largest amount is returned although a gap remains, so a result of 400 alone does not say
    // that the gap is closed.
    EXPECT_EQ(employee.optimaleWandlung(), 400);

    // In between: the first grid value that closes the gap.
    setGapWithoutConversion(employee, 150);
    employee.pensions().setOnwardWandlung(kept);
    const double amount = employee.optimaleWandlung();
    EXPECT_EQ(employee.pensions().onwardWandlung(), kept);
    ASSERT_FALSE(std::isnan(amount));
    EXPECT_GT(amount, 20);
    EXPECT_LT(amount, 400);
    // The amounts tried are 20, 25, 30 and so on, so the distance from 20 must be a multiple of 5.
    EXPECT_EQ(std::fmod(amount - 20, 5), 0);
    employee.pensions().setOnwardWandlung(amount);
    EXPECT_LE(employee.versorgungsLuecke(), 0);
    // One step less must leave a gap, which proves that the result is the smallest amount that
    // works.
    employee.pensions().setOnwardWandlung(amount - 5);
    EXPECT_GT(employee.versorgungsLuecke(), 0);
}

TEST_F(EmployeeTest, OptimalCapitalConversionWalksItsOwnGrid)
{
    // This subgroup uses the capital grid, which starts at 2000 and moves in steps of 100.
    Employee employee(record(R"({"EmpSubgroup": "11", "DateOfBirth": "01.01.1985", "approxMethod": 1800})"));
    setGapWithoutConversion(employee, 200);
    const double amount = employee.optimaleWandlung();
    ASSERT_FALSE(std::isnan(amount));
    EXPECT_EQ(std::fmod(amount - 2000, 100), 0);
    // The helper set 0, and the search must put it back.
    EXPECT_EQ(employee.pensions().onwardWandlung(), 0);
    employee.pensions().setOnwardWandlung(amount);
    EXPECT_LE(employee.versorgungsLuecke(), 0);
}

TEST_F(EmployeeTest, CoverageSplit)
{
    // With no pension the gross total is 0, and the shares must still come out as 0 and not as the
    // result of a division by zero.
    Employee nothing{QJsonObject()};
    nothing.expenses().updateAdditionalExpenses(1000, false);
    const VersorgungVO noPension = nothing.versorgung();
    EXPECT_EQ(noPension.versorgungsLueckePercentage(), 100);
    EXPECT_EQ(noPension.svPensionPercentage(), 0);

    // Without expenses the need counts as fully covered, so the only pension there is fills the
    // whole 100 percent.
    Employee noExpenses(record(R"({"approxMethod": 1000})"));
    const VersorgungVO noNeed = noExpenses.versorgung();
    EXPECT_EQ(noNeed.versorgungsLueckePercentage(), 0);
    EXPECT_EQ(noNeed.svPensionPercentage(), 100);
    EXPECT_EQ(noNeed.companyPensionPercentage(), 0);

    // The gross parts are 1500 + 500 + 100 + 100 = 2200, the divisor of the shares below.
    Employee covered(record(R"({"approxMethod": 1500, "PensBenefits": 500, "dcBenefits": 100})"));
    covered.pensions().setOnwardWandlung(0);
    covered.pensions().setAdditionalPensionMonthly(100);
    covered.expenses().updateAdditionalExpenses(100, false);
    const VersorgungVO surplus = covered.versorgung();
    EXPECT_EQ(surplus.versorgungsLueckePercentage(), 0);
    // With a surplus the shares are scaled to 100 and not above: 1500 / 2200 gives about 68.18
    // percent.
    EXPECT_NEAR(surplus.svPensionPercentage(), 1500.0 / 2200 * 100, 1e-9);
    EXPECT_NEAR(surplus.companyPensionPercentage() + surplus.svPensionPercentage()
                    + surplus.deferredCompensationCurrentPercentage() + surplus.additionalIncomePercentage(),
                100, 1e-9);

    const double net = covered.pensions().gesamtNetto();
    // Expenses of twice the net pension leave half uncovered, so the shares split the other 50
    // percent: 1500 / 2200 * 50 is about 34.09.
    covered.expenses().updateAdditionalExpenses(net * 2, true);
    const VersorgungVO half = covered.versorgung();
    EXPECT_NEAR(half.versorgungsLueckePercentage(), 50, 1e-9);
    EXPECT_NEAR(half.svPensionPercentage(), 1500.0 / 2200 * 50, 1e-9);
    EXPECT_NEAR(half.companyPensionPercentage(), 500.0 / 2200 * 50, 1e-9);
    EXPECT_NEAR(half.deferredCompensationCurrentPercentage(), 100.0 / 2200 * 50, 1e-9);
    EXPECT_NEAR(half.additionalIncomePercentage(), 100.0 / 2200 * 50, 1e-9);
}

TEST_F(EmployeeTest, OnwardSliceFollowsTheRuleset)
{
    Employee capital(record(R"({"EmpSubgroup": "01", "DateOfBirth": "01.01.1985", "approxMethod": 1000})"));
    capital.pensions().setOnwardWandlung(10000);
    capital.expenses().updateAdditionalExpenses(5000, false);
    const double gross = capital.pensions().gesamtBrutto();
    const double covered = capital.pensions().gesamtNetto() / capital.expenses().futureExpenses() * 100;
    // A capital amount enters the split as the pension it is worth, not as the 10000 paid in. Its
    // share of the gross pension is then scaled by the covered part of the expenses.
    EXPECT_NEAR(capital.versorgung().deferredCompensationPercentage(),
                capital.pensions().onwardKapitalWandlungAsPension() / gross * covered, 1e-9);
    EXPECT_GT(capital.versorgung().deferredCompensationPercentage(), 0);
}

TEST_F(EmployeeTest, ExpectedHealthAndCareRateForTheVideo)
{
    EXPECT_DOUBLE_EQ(Employee(QJsonObject()).vorraussichtlichenKVPVSatzInProzent(), 11.6);
    // The surcharge adds 0.6 percentage points: 11.6 + 0.6 = 12.2.
    EXPECT_DOUBLE_EQ(Employee(record(R"({"PV-Beitragszuschlag": "TRUE"})")).vorraussichtlichenKVPVSatzInProzent(),
                     12.2);
}

} // namespace
