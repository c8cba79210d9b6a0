/*
 * Checks the tables that loading fills in Constants against literal values: key ranges, single
 * entries, tax zones, prices and yearly rates. The base fixture loads the built-in configuration
 * for DEFAULT_TODAY before each test, and a test that needs another year calls fixToday() again.
 * The last two tests cover the lookups that also answer for keys a table lacks, nvgdForYear() and
 * nearestEntry().
 */
#include "quorbmath/api/Constants.h"

#include "quorbmath/QuorbMathTesting.h"

#include <cmath>

namespace {

class ConstantsTablesTest : public QuorbMathTest
{
};

// The expected first and last key of one table, both inclusive.
struct KeyRange
{
    const char* name;
    const Constants::NumberTable* table;
    int first;
    int last;
};

TEST_F(ConstantsTablesTest, NumberTablesHoldTheirBuiltInKeys)
{
    const KeyRange ranges[] = {
        {"NVGD", &Constants::nvgd, 2005, 2026},
        {"VO2004_VERRENTUNGSFAKTOR", &Constants::vo2004_verrentungsfaktor, 20, 67},
        {"VO2002_VERRENTUNGSFAKTOR", &Constants::vo2002_verrentungsfaktor, 20, 65},
        // The company table wins over the global 1947 to 1963.
        {"NACHVERZINSUNGSFAKTOR", &Constants::nachverzinsungsfaktor, 1946, 1964},
        {"HOECHSTGRENZEN_DIENSTJAHRE", &Constants::hoechstgrenzen_dienstjahre, 10, 35},
        {"RUHEGELD_PROZENTSATZ", &Constants::ruhegeld_prozentsatz, 10, 35},
        {"BEGRENZUNGS_EINKOMMEN", &Constants::begrenzungseinkommen, 1970, 1979},
        {"ABSCHLAG63", &Constants::abschlag63, 1953, 1964},
        {"VERSTEUERUNG", &Constants::versteuerung, 2005, 2058},
        {"UMWERTUNGSFAKTOR", &Constants::umwertungsfaktor, 30, 265},
    };
    for (const KeyRange& range : ranges) {
        // An empty table has no first or last entry to read, so the test stops here.
        ASSERT_FALSE(range.table->empty()) << range.name;
        EXPECT_EQ(range.table->begin()->first, range.first) << range.name;
        EXPECT_EQ(range.table->rbegin()->first, range.last) << range.name;
        // Keys are distinct integers in ascending order, so the right first key, last key and
        // count together prove that there is no gap. NVGD from 2005 to 2026 needs 2026 - 2005 + 1
        // = 22 entries.
        EXPECT_EQ(static_cast<int>(range.table->size()), range.last - range.first + 1) << range.name;
    }
}

TEST_F(ConstantsTablesTest, TellingEntries)
{
    // 1946 and 1964 lie outside the global table's years, so their presence shows that the company
    // table was used.
    EXPECT_DOUBLE_EQ(Constants::nachverzinsungsfaktor.at(1946), 1.0);
    EXPECT_DOUBLE_EQ(Constants::nachverzinsungsfaktor.at(1958), 1.06);
    EXPECT_DOUBLE_EQ(Constants::nachverzinsungsfaktor.at(1964), 1.12);
    // The last step goes down, from 1.92 to 1.9, and 1.9 is also what nearestEntry() gives for
    // keys past the end.
    EXPECT_DOUBLE_EQ(Constants::umwertungsfaktor.at(264), 1.92);
    EXPECT_DOUBLE_EQ(Constants::umwertungsfaktor.at(265), 1.9);
    EXPECT_DOUBLE_EQ(Constants::versteuerung.at(2040), 91);
    EXPECT_DOUBLE_EQ(Constants::versteuerung.at(2058), 100);
    EXPECT_DOUBLE_EQ(Constants::begrenzungseinkommen.at(1970), 94);
    EXPECT_DOUBLE_EQ(Constants::begrenzungseinkommen.at(1979), 85);
    EXPECT_DOUBLE_EQ(Constants::hoechstgrenzen_dienstjahre.at(35), 78);
    EXPECT_DOUBLE_EQ(Constants::ruhegeld_prozentsatz.at(25), 65);
    EXPECT_DOUBLE_EQ(Constants::nvgd.at(2026), 51944);
    // This table has no entry for 1964, so a reader must allow for a missing year; at() would
    // throw.
    EXPECT_EQ(Constants::besond_lang_versichert.count(1964), 0u);
    EXPECT_EQ(Constants::besond_lang_versichert.at(1963).at(Constants::KEY_MONAT), 10);
    EXPECT_EQ(Constants::altersgrenzen.at(1958).at(Constants::KEY_GRENZE_JAHRE), 66);
    EXPECT_EQ(Constants::altersgrenzen_sb.at(1964).at(Constants::KEY_GRENZE_FRUEH_JAHR), 62);
    EXPECT_EQ(Constants::altersgrenzen_sb.at(1960).at(Constants::KEY_GRENZE_ABSCHLAG_PROZ), 10.8);
}

// One year's figures from two tables: allowanceCap and supplement belong to versorgungsfreibetrag,
// reliefCap to altersentlastungsbetrag, and fraction is the same in both.
struct AllowanceRow
{
    int year;
    double fraction;
    double allowanceCap;
    double supplement;
    double reliefCap;
};

TEST_F(ConstantsTablesTest, AllowanceRowsRunTo2057)
{
    // The amounts are 7500, 2250 and 4750 times the fraction: 0.16 for 2020 gives 1200, 360 and
    // 760. The fraction falls by 0.008 a year up to 2022 and by 0.004 a year after that, so the
    // rows lie on both sides of the change.
    const AllowanceRow rows[] = {{2007, 0.368, 2760, 828, 1748}, {2008, 0.352, 2640, 792, 1672},
                                 {2020, 0.16, 1200, 360, 760},   {2021, 0.152, 1140, 342, 722},
                                 {2022, 0.144, 1080, 324, 684},  {2023, 0.14, 1050, 315, 665},
                                 {2025, 0.132, 990, 297, 627},   {2039, 0.076, 570, 171, 361},
                                 {2040, 0.072, 540, 162, 342},   {2057, 0.004, 30, 9, 19}};
    for (const AllowanceRow& row : rows) {
        const Constants::Record& vfb = Constants::versorgungsfreibetrag.at(row.year);
        const Constants::Record& aeb = Constants::altersentlastungsbetrag.at(row.year);
        EXPECT_DOUBLE_EQ(vfb.at(Constants::KEY_VERSORGUNGSFREIBETRAG), row.fraction) << row.year;
        EXPECT_DOUBLE_EQ(vfb.at(Constants::KEY_HOECHSTBETRAG), row.allowanceCap) << row.year;
        EXPECT_DOUBLE_EQ(vfb.at(Constants::KEY_ZUSCHLAG), row.supplement) << row.year;
        EXPECT_DOUBLE_EQ(aeb.at(Constants::KEY_ALTERSENTLASTUNGSBETRAG), row.fraction) << row.year;
        EXPECT_DOUBLE_EQ(aeb.at(Constants::KEY_HOECHSTBETRAG), row.reliefCap) << row.year;
    }
    EXPECT_EQ(Constants::versorgungsfreibetrag.count(2058), 0u);
    EXPECT_EQ(Constants::altersentlastungsbetrag.count(2058), 0u);
    EXPECT_EQ(Constants::versorgungsfreibetrag.begin()->first, 2007);
}

TEST_F(ConstantsTablesTest, TaxZonesAreAscending)
{
    // The loop indexes five zones, so any other count has to end the test first.
    ASSERT_EQ(Constants::steuerpolynom.size(), 5u);
    const double bounds[] = {11785, 17006, 66761, 277826, 1000000};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(Constants::steuerpolynom[i].grenzwert, bounds[i]);
    }
    EXPECT_DOUBLE_EQ(Constants::steuerpolynom[2].z3, 991.21);
    EXPECT_DOUBLE_EQ(Constants::steuerpolynom[4].z2, 18971.06);
}

double price(const char* category, const char* key)
{
    return Constants::expenses.value(category).toObject().value(key).toDouble(-1);
}

// For the categories that have a further level for the family, such as Vacation and Housing.
double price(const char* category, const char* family, const char* key)
{
    return Constants::expenses.value(category).toObject().value(family).toObject().value(key).toDouble(-1);
}

TEST_F(ConstantsTablesTest, ExpensePrices)
{
    EXPECT_EQ(price("Transport", "walking"), 0);
    EXPECT_EQ(price("Pet", "none"), 0);
    EXPECT_EQ(price("Vacation", "twoAdultsFiveChildren", "none"), 0);
    // Prices do not rise with the option id.
    EXPECT_EQ(price("Transport", "bus"), 162);
    EXPECT_EQ(price("Transport", "motorcycle"), 135);
    EXPECT_EQ(price("Transport", "luxuryCar"), 472);
    EXPECT_EQ(price("Pet", "dog"), 125);
    EXPECT_EQ(price("Family", "oneAdultNoChildren"), 545);
    EXPECT_EQ(price("Family", "twoAdultsFiveChildren"), 2044);
    EXPECT_EQ(price("Vacation", "oneAdultNoChildren", "hotel"), 109);
    EXPECT_EQ(price("Vacation", "twoAdultsFiveChildren", "hotel"), 363);
    EXPECT_EQ(price("Housing", "oneAdultNoChildren", "rentalFlat"), 770);
    EXPECT_EQ(price("Housing", "twoAdultsFiveChildren", "ownHouse"), 2287);
}

TEST_F(ConstantsTablesTest, StatisticsRunFrom2023To2080)
{
    const std::pair<const char*, double> lastRates[] = {{"Family", 1.31},   {"Housing", 1.73}, {"Transport", 1.89},
                                                        {"Vacation", 0.83}, {"Pet", 1.17},     {"Additional", 1.5}};
    for (const auto& [category, rate] : lastRates) {
        const QJsonObject rates = Constants::statistics.value(category).toObject();
        // One rate a year: 2080 - 2023 + 1 = 58.
        EXPECT_EQ(rates.size(), 58) << category;
        EXPECT_DOUBLE_EQ(rates.value("2080").toDouble(), rate) << category;
    }
    EXPECT_DOUBLE_EQ(Constants::statistics.value("Housing").toObject().value("2023").toDouble(), 7.0);
}

// The average-earnings table ends with 2026: later load years carry its last
// entry forward by the income trend, so no estimate is left without a number.
struct NvgdCase
{
    int loadYear;
    double expected;
};

TEST_F(ConstantsTablesTest, AverageEarningsCarryForwardPastTheTable)
{
    // 2026 is in the table and comes back unchanged. Each later year multiplies its entry by 1.015
    // once more, so 2027 takes one step and 2030 takes four.
    const NvgdCase cases[] = {{2026, 51944}, {2027, 51944 * 1.015}, {2030, 51944 * std::pow(1.015, 4)}};
    for (const NvgdCase& c : cases) {
        // The balance-sheet year read below follows the fixed date, so the constants are loaded
        // anew for each case.
        fixToday({c.loadYear, 6, 30});
        EXPECT_NEAR(Constants::nvgdForYear(Constants::bilanzstichtag().year), c.expected, 1e-9) << c.loadYear;
    }
    EXPECT_DOUBLE_EQ(Constants::nvgdForYear(2025), 50493);
    // 2001 lies before the table's first key, 2005, and still gets a figure.
    EXPECT_DOUBLE_EQ(Constants::nvgdForYear(2001), 29202);
}

TEST_F(ConstantsTablesTest, NearestEntryClampsToTheTable)
{
    // The keys run from 30 to 265, so 29 takes the first entry and 400 the last.
    EXPECT_DOUBLE_EQ(Constants::nearestEntry(Constants::umwertungsfaktor, 29), 1.4);
    EXPECT_DOUBLE_EQ(Constants::nearestEntry(Constants::umwertungsfaktor, 400), 1.9);
    EXPECT_DOUBLE_EQ(Constants::nearestEntry(Constants::umwertungsfaktor, 100), 1.0);
    // In a gap the nearer key wins, and a tie goes to the lower one: 15 is five away from both 10
    // and 20 and takes the entry of 10, while 16 takes that of 20.
    const Constants::NumberTable gapped = {{10, 1}, {20, 2}};
    EXPECT_DOUBLE_EQ(Constants::nearestEntry(gapped, 15), 1);
    EXPECT_DOUBLE_EQ(Constants::nearestEntry(gapped, 16), 2);
    // An empty table has no entry to give, and the result is NaN. NaN equals nothing, itself
    // included, so isnan() is needed here.
    EXPECT_TRUE(std::isnan(Constants::nearestEntry(Constants::NumberTable(), 3)));
    // Tables of records are looked up the same way: 2001 gets the entry of 2007, the first year.
    EXPECT_EQ(Constants::nearestEntry(Constants::versorgungsfreibetrag, 2001).at(Constants::KEY_HOECHSTBETRAG), 2760);
}

} // namespace
