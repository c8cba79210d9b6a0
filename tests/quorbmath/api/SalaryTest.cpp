/*
 * Checks the yearly deductions and the monthly net pay that Salary works out from a record. The
 * table test follows the path to the net: vorsorgePauschale goes into the taxable income, the tax
 * on that income feeds the surcharge and the church tax, and gesamtNetto is what remains. The
 * other tests hold single steps at their edges, such as the ceilings, the regular start year and a
 * negative gross.
 */
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Salary.h"

#include "quorbmath/QuorbMathTesting.h"

namespace {

class SalaryTest : public QuorbMathTest
{
};

// BeforeTax and net are monthly, the amounts between them yearly: 3000 a month is taxed as 36000 a
// year, and the 24194 left over are divided by 12.
struct NetCase
{
    const char* name;
    const char* json;
    double vorsorgePauschale;
    double taxable;
    double incomeTax;
    double soli;
    double churchTax;
    double net;
};

class SalaryNetTest : public QuorbMathTest, public ::testing::WithParamInterface<NetCase>
{
};

TEST_P(SalaryNetTest, NetSalary)
{
    const NetCase& c = GetParam();
    const MasterData data(record(c.json));
    const Salary salary(data);
    // The income tax is handed on to the two checks below because surcharge and church tax are
    // taken from the tax, not from the income.
    const double tax = salary.getEKSteuer(salary.steuerpflichtigesGesamtBrutto());
    EXPECT_NEAR(salary.vorsorgePauschale(), c.vorsorgePauschale, 1e-6);
    EXPECT_NEAR(salary.steuerpflichtigesGesamtBrutto(), c.taxable, 1e-6);
    EXPECT_EQ(tax, c.incomeTax);
    EXPECT_NEAR(salary.getSoliZ(tax), c.soli, 1e-6);
    EXPECT_NEAR(salary.getKirchenSt(tax), c.churchTax, 1e-6);
    EXPECT_NEAR(salary.gesamtNetto(), c.net, 1e-6);
}

// Single3000 has 5248 = 3348 pension contribution + 1900. From 36000 go 4264 tax, 3348 pension,
// 468 unemployment, 3078 health and 648 care insurance, which leaves 24194. For Single9000 the
// phase-in term 9670 * 0.119 = 1150.73 is below 5.5 % of the tax, 1629.10; for Single25000 it is
// 10782.71 against 6080.86, so the full rate applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, SalaryNetTest,
    ::testing::Values(
        // Health and care part cut to the general cap 1900, no surcharge, a
        // fraction of a euro left for the service to round.
        NetCase{"Single3000", R"({"BeforeTax": 3000, "DateOfBirth": "01.01.1990"})", 5248, 29486, 4264, 0, 0,
                24194.0 / 12},
        // Contributions on the health ceiling, cap 3000, splitting, 9 % church
        // tax, no surcharge below twice the limit.
        NetCase{"Married6000", R"({"BeforeTax": 6000, "DateOfBirth": "15.03.1967", "FamilyStatus": 1,
                "ChurchTax": true, "StateChurchTax": "05", "PV-Beitragszuschlag": true})",
                9696, 61002, 9110, 0, 819.9, 3932.8895833333336},
        // The phase-in term is the smaller one; 8 % church tax.
        NetCase{"Single9000", R"({"BeforeTax": 9000, "ChurchTax": true, "StateChurchTax": "01"})", 10883.8,
                95850.2, 29620, (29620 - 19950) * 0.119, 29620 * 0.08, 4814.462083333333},
        // The full rate is the smaller one; the top zone.
        NetCase{"Single25000", R"({"BeforeTax": 25000})", 10883.8, 287850.2, 110561, 110561 * 0.055,
                0, 13856.001666666665}),
    [](const ::testing::TestParamInfo<NetCase>& info) { return std::string(info.param.name); });

TEST_F(SalaryTest, ContributionsStopAtTheirCeilings)
{
    // 120000 a year is above both yearly ceilings, 96600 for pension and unemployment and 66150
    // for health and care. The argument of getKVBeitrag lowers the base rate from 14.6 to 14.
    const MasterData data(record(R"({"BeforeTax": 10000})"));
    const Salary salary(data);
    EXPECT_DOUBLE_EQ(salary.getRVBeitrag(), 12 * 8050 * 0.186 / 2);
    EXPECT_DOUBLE_EQ(salary.getAVBeitrag(), 12 * 8050 * 0.026 / 2);
    EXPECT_DOUBLE_EQ(salary.getKVBeitrag(false), 12 * 5512.5 * (14.6 + 2.5) / 2 / 100);
    EXPECT_DOUBLE_EQ(salary.getKVBeitrag(true), 12 * 5512.5 * (14 + 2.5) / 2 / 100);
    // The care insurance shares the health ceiling.
    EXPECT_DOUBLE_EQ(salary.getPVBeitrag(), 12 * 5512.5 * 0.018);

    const MasterData low(record(R"({"BeforeTax": 2000})"));
    EXPECT_DOUBLE_EQ(Salary(low).getRVBeitrag(), 24000 * 0.093);
    EXPECT_DOUBLE_EQ(Salary(low).getPVBeitrag(), 24000 * 0.018);
}

TEST_F(SalaryTest, PensionContributionFactorByRegularStartYear)
{
    // The factor grows by 0.04 for each start year after 2000 and stops at 1: 2024 gives 24 * 0.04
    // = 0.96, and 2057 is cut to 1.
    const std::pair<const char*, double> cases[] = {
        {"01.01.1935", 0.0},  // regular start 2000: no lower bound
        {"01.01.1945", 0.4},  // 2010
        {"01.03.1955", 0.8},  // 65 years 9 months: December 2020
        {"15.03.1958", 0.96}, // 66 years: April 2024
        {"01.02.1959", 1.0},  // 66 years 2 months: April 2025
        {"01.01.1990", 1.0},  // 2057
    };
    for (const auto& [birthday, factor] : cases) {
        const MasterData data(QJsonObject{{"DateOfBirth", birthday}});
        EXPECT_NEAR(Salary(data).begrenzungsfaktor(), factor, 1e-12) << birthday;
    }
}

TEST_F(SalaryTest, AdditionalIncomeCountsLikeSalary)
{
    const MasterData data(record(R"({"BeforeTax": 3000, "DateOfBirth": "01.01.1990"})"));
    Salary salary(data);
    const double netBefore = salary.gesamtNetto();
    salary.setAdditionalIncome(500);
    EXPECT_EQ(salary.gesamtBrutto(), 3500);
    // Of the additional 500 a month 261.50 remain: 2277.67 against 2016.17 before.
    EXPECT_NEAR(salary.gesamtNetto(), 2277.6666666666665, 1e-6);
    EXPECT_GT(salary.gesamtNetto() - netBefore, 0);
    EXPECT_LT(salary.gesamtNetto() - netBefore, 500);

    // Both parts have to be cleared, since the gross is their sum.
    salary.setSalary(0);
    salary.setAdditionalIncome(0);
    EXPECT_EQ(salary.gesamtNetto(), 0);
}

TEST_F(SalaryTest, NegativeGrossGivesNoTax)
{
    const MasterData data{QJsonObject()};
    Salary salary(data);
    // The setter takes a negative amount. The tax then stops at 0, while the pension contribution
    // keeps the sign.
    salary.setSalary(-1000);
    EXPECT_EQ(salary.getEKSteuer(salary.steuerpflichtigesGesamtBrutto()), 0);
    EXPECT_LT(salary.getRVBeitrag(), 0);
}

} // namespace
