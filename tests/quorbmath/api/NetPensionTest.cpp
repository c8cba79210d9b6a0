/*
 * Pins the way from gross pensions to the monthly net amount in Pensions: allowances, taxable
 * shares, health and care contributions, and tax. A Model holds the employee data and the Pensions
 * built on it; setters then change single amounts before the results are read. Inputs are monthly,
 * while taxable amounts and contributions are yearly, hence the factor 12. Most cases retire in
 * the year of the fixed today, which keeps the 1.5 % yearly trend out of the numbers.
 */
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"

#include "quorbmath/QuorbMathTesting.h"

#include <cmath>

namespace {

struct Model
{
    explicit Model(const QJsonObject& record)
        : data(record)
        , pensions(data)
    {
    }
    // Must stay declared before pensions: members are initialised in the order of declaration, and
    // pensions is built from data.
    MasterData data;
    Pensions pensions;
};

// Regular start 1 April 2025, the year of the fixed today: no trend applies.
QJsonObject retiringThisYear(QJsonObject members)
{
    // Replaces any birthday already among the members, so callers cannot choose their own here.
    // The regular age for it is 66 years and 2 months.
    members.insert("DateOfBirth", "01.02.1959");
    return members;
}

class NetPensionTest : public QuorbMathTest
{
};

struct AllowanceCase
{
    const char* birthday;
    double relief;
    double reliefCap;
    double allowance;
    double allowanceCap;
    double supplement;
};

TEST_F(NetPensionTest, AllowancesEndAtMaxVfbYear)
{
    // The two ends differ: a start before the table takes the first row, but a start after the
    // last row gets no allowance at all instead of keeping the last one.
    const AllowanceCase cases[] = {
        {"01.02.1959", 0.132, 627, 0.132, 990, 297}, // start 2025
        {"01.01.1990", 0.004, 19, 0.004, 30, 9},     // start 2057, the last row
        {"01.01.1991", 0, 0, 0, 0, 0},               // start 2058
        {"01.01.2000", 0, 0, 0, 0, 0},               // start 2067
        // Before the first row (2007) the first row applies.
        {"01.01.1940", 0.368, 1748, 0.368, 2760, 828}, // start 2005
    };
    for (const AllowanceCase& c : cases) {
        const Model model(QJsonObject{{"DateOfBirth", c.birthday}});
        EXPECT_DOUBLE_EQ(model.pensions.aebFaktor(), c.relief) << c.birthday;
        EXPECT_DOUBLE_EQ(model.pensions.aebGrenze(), c.reliefCap) << c.birthday;
        EXPECT_DOUBLE_EQ(model.pensions.vfbFaktor(), c.allowance) << c.birthday;
        EXPECT_DOUBLE_EQ(model.pensions.vfbGrenze(), c.allowanceCap) << c.birthday;
        EXPECT_DOUBLE_EQ(model.pensions.vfbZuschlag(), c.supplement) << c.birthday;
    }
}

TEST_F(NetPensionTest, TaxableShareOfTheStatutoryPension)
{
    const std::pair<const char*, double> cases[] = {
        {"01.01.1973", 100},  // start 2040: in full, not the table's 91
        {"01.01.1972", 90.5}, // 2039
        {"01.02.1959", 83.5}, // 2025
        {"01.01.1939", 50},   // 2004: no table entry
    };
    for (const auto& [birthday, share] : cases) {
        const Model model(QJsonObject{{"DateOfBirth", birthday}, {"approxMethod", 1000}});
        EXPECT_DOUBLE_EQ(model.pensions.versteuerung(), share) << birthday;
    }
    const Model retiring(retiringThisYear(QJsonObject{{"approxMethod", 1000}}));
    EXPECT_DOUBLE_EQ(retiring.pensions.stpflSvRente(), 12000 * 0.835);
}

TEST_F(NetPensionTest, OldAgeReliefOnOtherPensions)
{
    Model model(retiringThisYear({}));
    model.pensions.setAdditionalPensionMonthly(1000);
    // 13.2 % of 12000 would be 1584, so the cap of 627 applies; below, 13.2 % of 3600 is 475.20
    // and stays under it.
    EXPECT_DOUBLE_EQ(model.pensions.stpflSonstigeRente(), 12000 - 627);
    model.pensions.setAdditionalPensionMonthly(300);
    EXPECT_DOUBLE_EQ(model.pensions.stpflSonstigeRente(), 3600 - 0.132 * 3600);
}

TEST_F(NetPensionTest, PensionAllowanceIsCappedAtTheAmount)
{
    const Model small(retiringThisYear({{"PensBenefits", 8.25}}));
    // Twelve times 8.25 is 99. The share plus the supplement of 297 would exceed that, so the
    // allowance stops at the amount itself. The lump sum of 102 still comes off, and the result
    // may go below zero.
    EXPECT_DOUBLE_EQ(small.pensions.getVersorgungsfreibetrag(99), 99);
    EXPECT_DOUBLE_EQ(small.pensions.stpflBetriebsrente(), -102);

    const Model large(retiringThisYear({{"PensBenefits", 2000}}));
    EXPECT_DOUBLE_EQ(large.pensions.getVersorgungsfreibetrag(24000), 990 + 297);
    EXPECT_DOUBLE_EQ(large.pensions.stpflBetriebsrente(), 24000 - 1287 - 102);
}

TEST_F(NetPensionTest, CompanyPensionsInTodaysValue)
{
    const double detrend = std::pow(1.015, 32);
    const Model plain(record(R"({"DateOfBirth": "01.01.1990", "PensBenefits": 500, "SecClaim1-Amount": 200,
                                 "SecClaim2-Amount": 100})"));
    // From 2025 to the start in 2057 it is 32 years of trend. The third amount is added as it
    // stands, with or without the plan code.
    EXPECT_NEAR(plain.pensions.betriebsrenteOhneTrend(), 500 / detrend + 200 / detrend + 100, 1e-9);
    // The first claim of plan "9211" is stated in today's value already.
    const Model untrended(record(R"({"DateOfBirth": "01.01.1990", "PolicyCode": "9211", "PensBenefits": 500,
                                     "SecClaim1-Amount": 200, "SecClaim2-Amount": 100})"));
    EXPECT_NEAR(untrended.pensions.betriebsrenteOhneTrend(), 500 + 200 / detrend + 100, 1e-9);
}

TEST_F(NetPensionTest, CouplesGetTwoLumpSumsAndTheHigherCap)
{
    const Model single(retiringThisYear({{"PensBenefits", 3000}}));
    const Model married(retiringThisYear({{"PensBenefits", 3000}, {"FamilyStatus", 1}}));
    // Both lump sums are at their caps, 1900 and 3000.
    EXPECT_NEAR(single.pensions.stpflRente() - married.pensions.stpflRente(), 36 + 1100, 1e-9);
    const double taxable = married.pensions.stpflRente();
    EXPECT_EQ(married.pensions.getEKSteuer(taxable), 2 * single.pensions.getEKSteuer(std::floor(taxable / 2)));
}

TEST_F(NetPensionTest, CareContributionOnTheWholeGrossPension)
{
    const Model plain(retiringThisYear({{"approxMethod", 1500}}));
    EXPECT_DOUBLE_EQ(plain.pensions.pvBeitrag(), 18000 * 0.036);
    const Model childless(retiringThisYear({{"approxMethod", 1500}, {"PV-Beitragszuschlag", true}}));
    EXPECT_DOUBLE_EQ(childless.pensions.pvBeitrag(), 18000 * 0.042);
    const Model high(retiringThisYear({{"approxMethod", 7000}}));
    // 7000 a month lies above the ceiling of 5512.50, so only the ceiling is charged.
    EXPECT_DOUBLE_EQ(high.pensions.pvBeitrag(), 12 * 5512.5 * 0.036);
}

TEST_F(NetPensionTest, HealthContributionAroundTheAllowance)
{
    // The allowance: average earnings 50493 rounded up to 420s, a twentieth.
    const double allowance = std::ceil(50493 / 420.0) * 420 / 20;
    const double rate = 0.171;
    // Yearly amounts around the allowance of 2541. Up to it half the amount counts; above it the
    // amount less half the allowance, so 3741 counts as 2470.50. Both rules give 1270.50 at the
    // bound, which rules out a jump.
    const struct
    {
        double others;
        double counted;
    } cases[] = {
        {allowance, allowance / 2}, // both branches meet here
        {allowance - 12, (allowance - 12) / 2},
        {allowance + 1200, allowance + 1200 - allowance / 2},
        {0, 0},
    };
    for (const auto& c : cases) {
        Model model(retiringThisYear({{"approxMethod", 1000}}));
        model.pensions.setAdditionalPensionMonthly(c.others / 12);
        // The statutory pension bears half the rate, the other pensions the full rate on their
        // counted part.
        EXPECT_NEAR(model.pensions.kvBeitrag(), 12000 * rate / 2 + c.counted * rate, 1e-9) << c.others;
    }
    // A statutory pension above the ceiling leaves no base for the others.
    Model high(retiringThisYear({{"approxMethod", 6000}}));
    high.pensions.setAdditionalPensionMonthly(500);
    EXPECT_NEAR(high.pensions.kvBeitrag(), 12 * 5512.5 * rate / 2, 1e-9);
}

TEST_F(NetPensionTest, NetPensionOfAStatutoryPension)
{
    const Model model(retiringThisYear({{"approxMethod", 1500}}));
    // Taxable 15030 - 102 - (36 + 102), tax 506; health 1539, care 648.
    EXPECT_DOUBLE_EQ(model.pensions.stpflRente(), 14790);
    EXPECT_NEAR(model.pensions.gesamtNetto(), (18000 - 506 - 648 - 1539) / 12.0, 1e-9);
}

TEST_F(NetPensionTest, TaxableIncomeIsInTodaysValue)
{
    // A statutory pension 32 years ahead is de-trended before it is taxed.
    Model future(record(R"({"DateOfBirth": "01.01.1990"})"));
    future.pensions.setSvPension(1500 * std::pow(1.015, 32));
    // Twelve times 1500 in today's value, taxed in full because the start in 2057 lies after 2039.
    EXPECT_NEAR(future.pensions.stpflSvRente(), 18000, 1e-6);
}

TEST_F(NetPensionTest, NetWithoutOnwardConversionRestoresTheAmount)
{
    Model model(record(R"({"DateOfBirth": "01.01.1975", "approxMethod": 2000, "CurDcAmount": 200})"));
    model.pensions.setOnwardWandlung(123.45);
    const double withConversion = model.pensions.gesamtNetto();
    // Must act like a conversion of 0 without leaving the object changed. The amount and the
    // earlier net are therefore compared exactly, and the 0 is then set by hand as a cross-check.
    const double without = model.pensions.gesamtNettoWithoutOnwardDC();
    EXPECT_EQ(model.pensions.onwardWandlung(), 123.45);
    EXPECT_EQ(model.pensions.gesamtNetto(), withConversion);
    model.pensions.setOnwardWandlung(0);
    EXPECT_EQ(model.pensions.gesamtNetto(), without);
    EXPECT_LT(without, withConversion);
}

// Loaded in 2027, the health allowance rests on the carried-forward average
// earnings instead of a missing table entry.
TEST_F(NetPensionTest, HealthAllowancePastTheEarningsTable)
{
    // Has to come before the Model, so that the record is loaded with 2027 as the current year.
    fixToday({2027, 1, 15});
    // 51944 grown by 1.5 % is 52723.16, rounded up to 126 steps of 420, or 52920; a twentieth is
    // 2646.
    const double allowance = std::ceil(51944 * 1.015 / 420) * 420 / 20;
    // Born 1 February 1961: regular start 1 August 2027.
    Model model(QJsonObject{{"DateOfBirth", "01.02.1961"}, {"approxMethod", 1000}});
    model.pensions.setAdditionalPensionMonthly(allowance / 12);
    EXPECT_NEAR(model.pensions.kvBeitrag(), 12000 * 0.171 / 2 + allowance / 2 * 0.171, 1e-9);
    // A NaN from a lookup would carry through every sum into the net amount.
    EXPECT_TRUE(std::isfinite(model.pensions.gesamtNetto()));
}

} // namespace
