/*
 * Pins the income tax, solidarity surcharge and church tax that Income works out for the person in
 * a MasterData. The tests build a MasterData, put an Income on it and compare the result with
 * written-out amounts or with a single person's tax. Family status decides between the plain
 * tariff and splitting and sets the surcharge exemption; the church flag and the state code set
 * the church rate.
 */
#include "quorbmath/api/Income.h"
#include "quorbmath/api/MasterData.h"

#include "quorbmath/QuorbMathTesting.h"

namespace {

class IncomeTest : public QuorbMathTest
{
};

struct TariffCase
{
    double taxable;
    double tax;
};

TEST_F(IncomeTest, TariffZonesJoinAtTheirBounds)
{
    const MasterData single{QJsonObject()};
    const Income income(single);
    // Taxable income counts in whole euros: 11792.99 gives 0 and 11793 gives 1. Values on both
    // sides of a zone bound show a jump there.
    const TariffCase cases[] = {
        {-5000, 0},       {0, 0},          {11785, 0},      {11786, 0},      {11792.99, 0},   {11793, 1},
        {17006, 991},     {17007, 991},    {17008, 991},    {30000, 4411},   {66760, 17402},  {66761, 17403},
        {277825, 106050}, {277826, 106050}, {300000, 116028}, {1200000, 521028},
    };
    for (const TariffCase& c : cases) {
        EXPECT_EQ(income.getEKSteuer(c.taxable), c.tax) << c.taxable;
    }
}

TEST_F(IncomeTest, CouplesSplitTheirIncome)
{
    const MasterData singleData{QJsonObject()};
    const Income single(singleData);
    const MasterData marriedData(record(R"({"FamilyStatus": 1})"));
    const MasterData partnershipData(record(R"({"FamilyStatus": 6})"));
    const Income married(marriedData);
    const Income partnership(partnershipData);
    for (double taxable : {20000.0, 61002.0, 61003.0, 150000.0}) {
        const double splitTax = married.getEKSteuer(taxable);
        // Half the income is rounded down before the tariff: 61003 gives 30501.5, taxed as 30501.
        // Doubling that whole-euro tax makes the result even.
        EXPECT_EQ(splitTax, 2 * single.getEKSteuer(std::floor(taxable / 2))) << taxable;
        EXPECT_EQ(std::fmod(splitTax, 2), 0) << taxable;
        EXPECT_EQ(partnership.getEKSteuer(taxable), splitTax) << taxable;
    }
    // Family status 2 (widowed) is taxed alone.
    const MasterData widowed(record(R"({"FamilyStatus": 2})"));
    EXPECT_EQ(Income(widowed).getEKSteuer(61002), single.getEKSteuer(61002));
}

struct SoliCase
{
    int familyStatus;
    double tax;
    double surcharge;
};

// The statutory surcharge: the smaller of 5.5 % of the tax and 11.9 % of the
// tax above the exemption limit.
TEST_F(IncomeTest, SolidaritySurchargeTakesTheSmallerTerm)
{
    // The two terms cross near a tax of 37094.53, so 37094 still takes 11.9 % of 17144 and 37095
    // takes 5.5 % of the whole. Status 1 doubles the limit to 39900.
    const SoliCase cases[] = {
        {0, 19950, 0},
        {0, 19951, 0.119},
        {0, 29620, (29620 - 19950) * 0.119},
        {0, 37094, (37094 - 19950) * 0.119},
        {0, 37095, 37095 * 0.055},
        {0, 110561, 110561 * 0.055},
        {1, 39900, 0},
        {1, 39000, 0},
        {1, 50000, (50000 - 39900) * 0.119},
        {1, 200000, 200000 * 0.055},
    };
    for (const SoliCase& c : cases) {
        const MasterData data(QJsonObject{{"FamilyStatus", c.familyStatus}});
        EXPECT_NEAR(Income(data).getSoliZ(c.tax), c.surcharge, 1e-9) << c.familyStatus << " " << c.tax;
    }
}

TEST_F(IncomeTest, ChurchTaxRateByState)
{
    // The state code is matched as text: "01" gives 8 %, but "1" gets 9 %, as does a missing
    // state. Without the flag the rate is 0 whatever the state.
    const std::pair<const char*, double> cases[] = {
        {R"({"ChurchTax": true, "StateChurchTax": "01"})", 0.08},
        {R"({"ChurchTax": "true", "StateChurchTax": "03"})", 0.08},
        {R"({"ChurchTax": true, "StateChurchTax": "05"})", 0.09},
        {R"({"ChurchTax": true, "StateChurchTax": "1"})", 0.09},
        {R"({"ChurchTax": true})", 0.09},
        {R"({"ChurchTax": false, "StateChurchTax": "01"})", 0},
        {R"({"StateChurchTax": "01"})", 0},
    };
    for (const auto& [json, rate] : cases) {
        const MasterData data(record(json));
        EXPECT_DOUBLE_EQ(Income(data).getKirchenSt(12345), 12345 * rate) << json;
    }
}

} // namespace
