/*
 * Checks the pension figures that Pensions derives from a record. JSON goes through MasterData
 * into Pensions, and the results are compared with formulas written out in the tests, so a changed
 * rate or rule shows up as a difference. No model is shared between tests, but results depend on
 * the global today, which the fixture fixes and two tests move. Pensions keeps its record by
 * reference, so the MasterData has to live as long as the Pensions built on it.
 */
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"

#include "quorbmath/QuorbMathTesting.h"
#include "quorbmath/errors/RecordError.h"

#include <cmath>

namespace {

// Born 1 February 1959: regular start 1 April 2025, in the year of the fixed
// today, so no income trend applies.
const char* RETIRES_THIS_YEAR = "01.02.1959";

// A record and the pensions on it; the pensions keep the record by reference.
struct Model
{
    explicit Model(const QJsonObject& record)
        : data(record)
        , pensions(data)
    {
    }
    // Stands before pensions because members are built in declaration order, and pensions is
    // constructed from this member, not from the constructor's argument.
    MasterData data;
    Pensions pensions;
};

class PensionsTest : public QuorbMathTest
{
protected:
    // A record retiring this year with the given members added.
    static QJsonObject retiringThisYear(QJsonObject members)
    {
        members.insert("DateOfBirth", RETIRES_THIS_YEAR);
        return members;
    }

    // Growth of 1.5 % a year, compounded: trend(32) is about 1.61.
    static double trend(int years) { return std::pow(1.015, years); }
};

TEST_F(PensionsTest, PensionStatementReplacesTheEstimate)
{
    const MasterData data(record(R"({"approxMethod": 1234.5, "RV_EINKOMMEN": 60000})"));
    EXPECT_EQ(Pensions(data).svPension(), 1234.5);
}

TEST_F(PensionsTest, StatutoryEstimateFromEarningsPoints)
{
    // Average earnings exactly: start age 20, 16 paid years to the balance-sheet
    // age 36, 31 future years to 67, 32 years of trend to 2057.
    const MasterData average(record(R"({"DateOfBirth": "01.01.1990", "RV_EINKOMMEN": 50493})"));
    // A year at exactly average earnings is worth one point, so the 31 future years add 31. The 16
    // past years count 0.0831 + 0.7748 = 0.8579 each, which makes 44.7264 points in all. At 39.32
    // per point and with 32 years of trend that is about 2832.
    const double points = 16 * (0.0831 + 0.7748) + 31;
    EXPECT_NEAR(Pensions(average).approximatedSvPension(), points * 39.32 * trend(32), 1e-9);

    // Above the ceiling: start age 24 and the factor for the years above 90 %.
    const MasterData high(record(R"({"DateOfBirth": "01.01.1990", "RV_EINKOMMEN": 120000})"));
    const double c90 = 0.9 * 96600;
    // With 12 of 12 paid years above 90 % the factor makes up the whole gap to the ceiling: 86940
    // * 1.1111 is 96600 again. Income beyond the ceiling adds nothing, so 120000 counts as 96600
    // in the future years too.
    const double factor = 1 + (96600 - c90) / c90 * 12 / 12;
    const double highPoints = 12 * (0.0831 + 0.7748 * (c90 / 50493) * factor) + 31 * (96600.0 / 50493);
    EXPECT_NEAR(Pensions(high).approximatedSvPension(), highPoints * 39.32 * trend(32), 1e-9);

    // Part-time scales the income.
    const MasterData halfTime(record(R"({"DateOfBirth": "01.01.1990", "RV_EINKOMMEN": 100986, "BSGRD": 50})"));
    // 50 % of 100986 is 50493, the average earnings again, so both records must give the same
    // estimate.
    EXPECT_NEAR(Pensions(halfTime).approximatedSvPension(), Pensions(average).approximatedSvPension(), 1e-9);

    // A negative income is no estimate's input: the record reader refuses it.
    EXPECT_THROW(Model(record(R"({"RV_EINKOMMEN": "-100"})")), RecordError);
    EXPECT_EQ(Model(QJsonObject()).pensions.svPension(), 0);
}

TEST_F(PensionsTest, MinersGetFourThirdsOnTheGeneralCeiling)
{
    // 110000 lies above the ceiling of 96600, so the ratio is 4/3 only if both records are capped
    // at the same amount; a ceiling of the miner's own would change it.
    const MasterData general(record(R"({"DateOfBirth": "01.01.1980", "RV_EINKOMMEN": 110000})"));
    const MasterData miner(
        record(R"({"DateOfBirth": "01.01.1980", "RV_EINKOMMEN": 110000, "PensionInsuranceBearer": "Knappschaft"})"));
    EXPECT_NEAR(Pensions(miner).svPension(), Pensions(general).svPension() * 4 / 3, 1e-9);
}

// From a load year of 2027 on, the average earnings are carried forward, so
// the estimate stays a number.
TEST_F(PensionsTest, EstimateStaysANumberPastTheEarningsTable)
{
    for (int year : {2026, 2027, 2030}) {
        // The date is fixed before the record and the pensions are built, so both see the year
        // under test from the start.
        fixToday({year, 3, 1});
        const MasterData data(record(R"({"DateOfBirth": "01.01.1990", "RV_EINKOMMEN": 60000})"));
        const Pensions pensions(data);
        // Checked beside the test for more than 0, which infinity would pass.
        EXPECT_TRUE(std::isfinite(pensions.svPension())) << year;
        EXPECT_GT(pensions.svPension(), 0) << year;
        EXPECT_TRUE(std::isfinite(pensions.kvBeitrag())) << year;
    }
}

struct ClaimCase
{
    const char* name;
    const char* json;
    double claim;
};

// Takes its parameter through WithParamInterface instead of TestWithParam, because PensionsTest
// already brings the googletest base class and a second copy would be ambiguous.
class FirstClaimTest : public PensionsTest, public ::testing::WithParamInterface<ClaimCase>
{
};

TEST_P(FirstClaimTest, PolicyCodeFormula)
{
    // The birth date is added here, not in the rows. With a start on 1 April 2025 no trend
    // applies, and the service years run from DateOfPensClaim to that day: an entry on 1 April
    // 1990 gives exactly 35.
    const MasterData data(retiringThisYear(record(GetParam().json)));
    EXPECT_NEAR(Pensions(data).firstClaimAmount(), GetParam().claim, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstClaimTest,
    ::testing::Values(
        // 40 service years capped at 35; 0.675 % a year below the ceiling, 1.9 % above.
        ClaimCase{"Plan9005", R"({"PolicyCode": "9005", "RDEIN": 9050, "DateOfPensClaim": "01.04.1985"})",
                  8050 * 0.675 * 35 / 100 + 1000 * 1.9 * 35 / 100},
        // 25 years at 75 % count as 18.
        ClaimCase{"Plan9005PartTime",
                  R"({"PolicyCode": "9005", "RDEIN": 9050, "BSGRD": 75, "DateOfPensClaim": "01.04.2000"})",
                  8050 * 0.675 * 18 / 100 + 1000 * 1.9 * 18 / 100},
        ClaimCase{"Plan9005BelowCeiling", R"({"PolicyCode": "9005", "RDEIN": 4000, "DateOfPensClaim": "01.04.2005"})",
                  4000 * 0.675 * 20 / 100},
        // Row 35, limit lowered for 6 years before 1986, then cut to the limit.
        ClaimCase{"Plan9004",
                  R"({"PolicyCode": "9004", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "01.04.1980"})",
                  2950 - (4550 - 13.0 / 12 * 5000 * 0.76)},
        ClaimCase{"Plan9004FewYears",
                  R"({"PolicyCode": "9004", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "01.04.2020"})",
                  0},
        // Entry before June counts the year before: 1974, 90 %.
        ClaimCase{"Plan9103March1975",
                  R"({"PolicyCode": "9103", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "15.03.1975"})",
                  2900},
        ClaimCase{"Plan9103July1975",
                  R"({"PolicyCode": "9103", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "15.07.1975"})",
                  2850},
        ClaimCase{"Plan9103Entry1985",
                  R"({"PolicyCode": "9103", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "15.07.1985"})",
                  2950},
        ClaimCase{"Plan9103Entry1965",
                  R"({"PolicyCode": "9103", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "15.07.1965"})",
                  2950},
        ClaimCase{"Plan9104", R"({"PolicyCode": "9104", "RDEIN": 8000, "DateOfPensClaim": "01.04.1990"})",
                  35 * 0.7 / 100 * 8000 + (8000 - 0.8 * 8050) * 35 * 1.1 / 100},
        ClaimCase{"Plan9104PartTime",
                  R"({"PolicyCode": "9104", "RDEIN": 8000, "BSGRD": 50, "DateOfPensClaim": "01.04.1990"})",
                  (35 * 0.7 / 100 * 8000 + (8000 - 0.8 * 8050) * 35 * 1.1 / 100) / 2},
        // Two years of contributions: 2 months in 2024, 3 in 2025 grown by the trend.
        ClaimCase{"Plan9400",
                  R"({"PolicyCode": "9400", "RDEIN": 5000, "CurPensionBenefits": 120, "PensBenefits": 250,
                      "DateOfPensInfo": "01.10.2024"})",
                  ((100 * 2 * 0.078 + 101.5 * 3 * 0.0762) / 12 + 120) * 1.07},
        ClaimCase{"Plan9400WithoutBenefits",
                  R"({"PolicyCode": "9400", "RDEIN": 5000, "PensBenefits": 250, "DateOfPensInfo": "01.10.2024"})",
                  250},
        ClaimCase{"Plan9302", R"({"PolicyCode": "9302", "RDEIN": 8050, "BSGRD": 90, "PPROZ": 80})",
                  8050 * 0.9 * 0.8},
        // Incomes outside the table's percentages take its nearest factor.
        ClaimCase{"Plan9302LowIncome", R"({"PolicyCode": "9302", "RDEIN": 1000})", 1000 * 1.4},
        ClaimCase{"Plan9302HighIncome", R"({"PolicyCode": "9302", "RDEIN": 30000})", 30000 * 1.9},
        ClaimCase{"OtherCodeKeepsTheRecord", R"({"PolicyCode": "9211", "RDEIN": 5000, "PensBenefits": 321})", 321},
        ClaimCase{"NoPensionableIncome", R"({"PolicyCode": "9104", "PensBenefits": 77})", 77},
        // Without a plan entry there are no service years and no claim.
        ClaimCase{"NoPlanEntry", R"({"PolicyCode": "9104", "RDEIN": 8000, "PensBenefits": 500})", 0}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(PensionsTest, Plan9104CarriesTheFloatingPointFactor)
{
    const MasterData data(
        retiringThisYear(record(R"({"PolicyCode": "9104", "RDEIN": 5000, "DateOfPensClaim": "01.04.2005"})")));
    const double claim = Pensions(data).firstClaimAmount();
    // 20 service years at 0.7 % of 5000 are 700 on paper, and 5000 is below 0.8 * 8050 = 6440, so
    // no second part is added. The computed double falls just short of 700 and the strict check
    // holds it there: another order of the same operations may round to 700 or above and fail.
    EXPECT_LT(claim, 700);
    EXPECT_NEAR(claim, 700, 1e-9);
}

TEST_F(PensionsTest, ClaimsFollowTheStatutoryPensionOnlyWhereTheyDependOnIt)
{
    const MasterData dependent(retiringThisYear(
        record(R"({"PolicyCode": "9004", "RDEIN": 5000, "approxMethod": 1600, "DateOfPensClaim": "01.04.1980"})")));
    Pensions p9004(dependent);
    p9004.setFirstClaimAmount(1000);
    EXPECT_EQ(p9004.firstClaimAmount(), 1000);
    // Plan 9004 depends on the statutory pension, so this drops the 1000 set by hand and computes
    // anew: 3150 + 1200 = 4350 exceeds 4116.67 by 233.33, which leaves 2916.67.
    p9004.setSvPension(1200);
    EXPECT_NEAR(p9004.firstClaimAmount(), 3150 - (4350 - 13.0 / 12 * 5000 * 0.76), 1e-9);

    const MasterData independent(
        retiringThisYear(record(R"({"PolicyCode": "9005", "RDEIN": 9050, "DateOfPensClaim": "01.04.1985"})")));
    Pensions p9005(independent);
    p9005.setFirstClaimAmount(1000);
    // Plan 9005 uses no statutory pension, so the amount set by hand survives this change.
    p9005.setSvPension(1200);
    EXPECT_EQ(p9005.firstClaimAmount(), 1000);
}

TEST_F(PensionsTest, ClaimsAreTrendedToThePensionStart)
{
    const MasterData data(
        record(R"({"DateOfBirth": "01.01.1990", "PolicyCode": "9302", "RDEIN": 8050, "SecClaim1-Amount": 10})"));
    const Pensions pensions(data);
    // At an income of 8050 the table's factor is 1, so the claim is 8050 grown over the 32 years
    // to 2057, about 12963. The second claim of 10 is added below without a trend.
    EXPECT_NEAR(pensions.firstClaimAmount(), 8050 * trend(32), 1e-6);
    EXPECT_NEAR(pensions.betriebsrente(), 8050 * trend(32) + 10, 1e-6);
}

TEST_F(PensionsTest, DeferredCompensationCountsMonthsFromAfterTheStatement)
{
    // Current amount from January (the statement was in December) up to May.
    const auto onlyCurrent = [](const char* json) {
        Model model(record(json));
        // With no onward amount the sum holds only what the current amount contributes.
        model.pensions.setOnwardWandlung(0);
        return model.pensions.onwardDcBenefits();
    };
    const double fromJanuary = 100 * 5 * 0.334 / 12 * 1.12;
    EXPECT_NEAR(onlyCurrent(R"({"EmpSubgroup": "21", "dcName": "VO 2004", "DateOfBirth": "01.01.1990",
                                "CurDcAmount": 100, "DateOfDcInfo": "15.12.2024"})"),
                fromJanuary, 1e-9);
    // The day within December makes no difference: the month of the statement is left out as a
    // whole.
    EXPECT_NEAR(onlyCurrent(R"({"EmpSubgroup": "21", "dcName": "VO 2004", "DateOfBirth": "01.01.1990",
                                "CurDcAmount": 100, "DateOfDcInfo": "31.12.2024"})"),
                fromJanuary, 1e-9);
    // A statement in November leaves December 2024 to be counted as well, at its own factor 0.351:
    // (35.1 + 167) / 12 * 1.12 is about 18.86.
    EXPECT_NEAR(onlyCurrent(R"({"EmpSubgroup": "21", "dcName": "VO 2004", "DateOfBirth": "01.01.1990",
                                "CurDcAmount": 100, "DateOfDcInfo": "15.11.2024"})"),
                (100 * 1 * 0.351 + 100 * 5 * 0.334) / 12 * 1.12, 1e-9);
    // The order of 2002 has its own annuity factors.
    EXPECT_NEAR(onlyCurrent(R"({"EmpSubgroup": "21", "dcName": "ZEM", "DateOfBirth": "01.01.1990",
                                "CurDcAmount": 100, "DateOfDcInfo": "15.12.2024"})"),
                100 * 5 * 0.444 / 12 * 1.12, 1e-9);
    // The onward amount from next month up to the month before the start.
    Model onwardModel(record(R"({"DateOfBirth": "01.01.1960"})"));
    Pensions& onward = onwardModel.pensions;
    onward.setOnwardWandlung(50);
    // The start on 1 May 2026 leaves June to December 2025 and January to April 2026, 7 and 4
    // months, with a factor for each year: 50 * 0.8508 / 12 * 1.08 is about 3.83.
    EXPECT_NEAR(onward.onwardDcBenefits(), 50 * (7 * 0.078 + 4 * 0.0762) / 12 * 1.08, 1e-9);
    EXPECT_EQ(onward.previousDcBenefits(), 0);
}

// The onward sum is kept between reads: every input it was summed from must
// still count when it changes after a read, as on a fresh model.
TEST_F(PensionsTest, OnwardDeferredCompensationFollowsEachInputAfterARead)
{
    const char* json = R"({"EmpSubgroup": "21", "dcName": "VO 2004", "DateOfBirth": "01.01.1990",
                           "CurDcAmount": 100, "DateOfDcInfo": "15.11.2024"})";
    const auto fresh = [&](double onward) {
        Model model(record(json));
        model.pensions.setOnwardWandlung(onward);
        return model.pensions.onwardDcBenefits();
    };
    Model kept(record(json));
    kept.pensions.setOnwardWandlung(100);
    // This read fills the kept sum; without it the next check would not test a change after a
    // read.
    const double first = kept.pensions.onwardDcBenefits();
    EXPECT_EQ(first, fresh(100));

    kept.pensions.setOnwardWandlung(250);
    EXPECT_EQ(kept.pensions.onwardDcBenefits(), fresh(250));

    // Sets the date without fixToday, so the kept model has to notice the new day by itself.
    Today::setToday(DumbDate(2026, 3, 2));
    const double later = fresh(250);
    EXPECT_NE(later, first);
    EXPECT_EQ(kept.pensions.onwardDcBenefits(), later);

    // New constants resolve new tables.
    fixToday(DumbDate(2030, 6, 1));
    // The model is still the one built before both date changes, so it must not hold on to tables
    // found under the earlier constants.
    EXPECT_EQ(kept.pensions.onwardDcBenefits(), fresh(250));
}

TEST_F(PensionsTest, OnwardConversionStartsAtTheRecordsAmount)
{
    const MasterData data(record(R"({"CurDcAmount": 150, "dcBenefits": 42.5})"));
    const Pensions pensions(data);
    EXPECT_EQ(pensions.onwardWandlung(), 150);
    EXPECT_EQ(pensions.previousDcBenefits(), 42.5);
}

TEST_F(PensionsTest, CapitalConversion)
{
    // Level monthly payment that uses up the capital in 240 months at 1.5 % a year, taken as 0.125
    // % a month. For 10000, q is about 1.3496 and the payment about 48.25, which the plain bounds
    // of 48 and 49 below confirm without this formula.
    const auto annuity = [](double capital) {
        const double i = 0.015 / 12;
        const double q = std::pow(1 + i, 240);
        return capital * i * q / (q - 1);
    };
    // Regular start 1 January 2035: ten yearly amounts.
    Model zorizadModel(record(R"({"EmpSubgroup": "11", "DateOfBirth": "01.01.1968",
                                  "CurDcAmount": 150, "GARK": 10000})"));
    Pensions& zorizad = zorizadModel.pensions;
    EXPECT_EQ(zorizad.onwardWandlung(), 0);
    EXPECT_EQ(zorizad.onwardDcBenefits(), 0);
    EXPECT_NEAR(zorizad.previousKapitalWandlungAsPension(), annuity(10000), 1e-9);
    EXPECT_GT(zorizad.previousKapitalWandlungAsPension(), 48);
    EXPECT_LT(zorizad.previousKapitalWandlungAsPension(), 49);
    zorizad.setOnwardWandlung(2000);
    // Ten yearly amounts of 2000 at 3.4 %: the last one still earns one year of interest, the
    // first one ten. Together they reach about 24149, or some 116.5 a month.
    const double capital = 2000 * 1.034 * (std::pow(1.034, 10) - 1) / (1.034 - 1);
    EXPECT_NEAR(zorizad.onwardKapitalWandlungAsPension(), annuity(capital), 1e-9);

    // With the start in the current year no yearly amount is left to pay in, so no capital builds
    // up whatever the onward amount is.
    Model retiring(retiringThisYear(QJsonObject{{"EmpSubgroup", "01"}}));
    retiring.pensions.setOnwardWandlung(2000);
    EXPECT_EQ(retiring.pensions.onwardKapitalWandlungAsPension(), 0);

    Model normal(record(R"({"DateOfBirth": "01.01.1968"})"));
    normal.pensions.setOnwardWandlung(2000);
    EXPECT_EQ(normal.pensions.onwardKapitalWandlungAsPension(), 0);
}

TEST_F(PensionsTest, GrossPensionSumsEveryComponent)
{
    Model model(record(R"({"DateOfBirth": "01.01.1968", "dcBenefits": 40, "GARK": 10000, "approxMethod": 1500,
                           "PensBenefits": 300, "SecClaim1-Amount": 20, "SecClaim2-Amount": 10})"));
    Pensions& pensions = model.pensions;
    // Taken out first so that the other parts are checked alone: 1500 + 330 + 40 + 150 = 2020 plus
    // the pension from the previous capital. The 330 are the claims of 300, 20 and 10.
    pensions.setOnwardWandlung(0);
    pensions.setAdditionalPensionMonthly(100);
    pensions.setAdditionalInvestmentAsPension(50);
    EXPECT_NEAR(pensions.gesamtBrutto(),
                1500 + 330 + 40 + pensions.previousKapitalWandlungAsPension() + 100 + 50, 1e-9);
    pensions.setOnwardWandlung(100);
    EXPECT_NEAR(pensions.gesamtBrutto(),
                1500 + 330 + 40 + pensions.previousKapitalWandlungAsPension() + pensions.onwardDcBenefits() + 150,
                1e-9);
    // Proves that the sum above had an onward part; at 0 it would have matched without one.
    EXPECT_GT(pensions.onwardDcBenefits(), 0);
}

struct BoundsCase
{
    const char* json;
    int minimum;
    int maximum;
    int step;
};

TEST_F(PensionsTest, ConversionBoundsByRuleset)
{
    const BoundsCase cases[] = {
        {R"({"EmpSubgroup": "21", "dcName": "2004"})", 20, 400, 5},
        {R"({})", 20, 400, 5},
        {R"({"EmpSubgroup": "21", "dcName": "ZEM"})", 25, 320, 5},
        {R"({"EmpSubgroup": "11"})", 2000, 60000, 100},
        {R"({"EmpSubgroup": "01"})", 2000, 60000, 100},
    };
    for (const BoundsCase& c : cases) {
        const Model model(record(c.json));
        EXPECT_EQ(model.pensions.minimumDCAmount(), c.minimum) << c.json;
        EXPECT_EQ(model.pensions.maximumDCAmount(), c.maximum) << c.json;
        EXPECT_EQ(model.pensions.stepSizeDCAmount(), c.step) << c.json;
    }
}

} // namespace
