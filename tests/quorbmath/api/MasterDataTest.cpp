/*
 * Pins how MasterData turns a JSON employee record into typed values, defaults, retirement dates
 * and rates, and which records it refuses. Records are built as a QJsonObject or parsed from text,
 * and the getters are then compared with literals. Ages and the check for future births depend on
 * the shared Today, which stands at 15 May 2025 unless a test moves it. The last part drives the
 * constructor through a table of records and expects either a RecordError with an exact message or
 * no exception.
 */
#include "quorbmath/api/MasterData.h"

#include "quorbmath/QuorbMathTesting.h"
#include "quorbmath/errors/RecordError.h"

#include <QDate>
#include <QJsonArray>

namespace {

class MasterDataTest : public QuorbMathTest
{
protected:
    // Sets nothing but the birthday, so every other value comes from the defaults and the result
    // depends on the date alone.
    static MasterData born(const char* date) { return MasterData(QJsonObject{{"DateOfBirth", date}}); }
};

TEST_F(MasterDataTest, EmptyRecordGivesEveryDefault)
{
    const MasterData data{QJsonObject()};
    EXPECT_EQ(data.firstName(), QString());
    EXPECT_EQ(data.lastName(), QString());
    EXPECT_EQ(data.sex(), QStringLiteral("w"));
    EXPECT_TRUE(data.birthday().equals({1999, 1, 1}));
    EXPECT_EQ(data.familyStatus(), 0);
    EXPECT_EQ(data.marriagePartnerAge(), 0);
    EXPECT_EQ(data.marriagePartnerSex(), QStringLiteral("m"));
    EXPECT_TRUE(data.children().empty());
    EXPECT_EQ(data.dcRuleset(), MasterData::DC_NONE);
    EXPECT_FALSE(data.isKapitalWandler);
    EXPECT_EQ(data.beforeTax(), 0);
    EXPECT_EQ(data.beschaeftigungsgrad(), 100);
    EXPECT_EQ(data.persoenlicherProzentsatz(), 100);
    EXPECT_EQ(data.firstClaimName(), QStringLiteral("Betriebsrente"));
    EXPECT_EQ(data.secClaimName(), QStringLiteral("Weitere betriebliche Rente"));
    EXPECT_EQ(data.secClaimNameTwo(), QStringLiteral("Weitere betriebliche Rente"));
    EXPECT_EQ(data.firstClaimCode(), QString());
    EXPECT_TRUE(data.dateOfDcInfo().equals(DEFAULT_TODAY));
    EXPECT_TRUE(data.dateOfPensInfo().equals(DEFAULT_TODAY));
    // The two info dates fall back to today, but the plan entry stays invalid, and without it
    // there are no service years.
    EXPECT_FALSE(data.dateOfPensClaim().valid());
    EXPECT_EQ(data.regelrentenalterYears, 67);
    EXPECT_EQ(data.regelrentenalterMonths, 0);
    // Derived from the default birthday: 1 January 1999 plus 67 years. Someone born on the first
    // of a month starts on that very day, not a month later.
    EXPECT_EQ(data.regelRentenbeginn(), QDate(2066, 1, 1));
    EXPECT_FALSE(data.churchTax());
    EXPECT_FALSE(data.pvBeitragsZuschlag());
    EXPECT_FALSE(data.isKnappschaftsversichert());
    EXPECT_FALSE(data.marriedBefore2002());
}

TEST_F(MasterDataTest, PresentButEmptyTextsStayEmpty)
{
    const MasterData data(record(R"({"Policy": "", "SecClaim1": "", "FirstName": "", "Sex": ""})"));
    // For the claim names a present empty text wins over the default, which is used for a missing
    // key only, as the untouched second name shows. Sex differs: an empty text still gives "w".
    EXPECT_EQ(data.firstClaimName(), QString(""));
    EXPECT_EQ(data.secClaimName(), QString(""));
    EXPECT_EQ(data.secClaimNameTwo(), QStringLiteral("Weitere betriebliche Rente"));
    EXPECT_EQ(data.sex(), QStringLiteral("w"));
}

TEST_F(MasterDataTest, NumbersTreatZeroAndEmptyAsMissing)
{
    // The JSON number 0 and an empty text both mean "not given" and yield 100, while the text "0"
    // is a real value and yields 0. Treating the two forms of zero alike would change the
    // percentage of existing records.
    EXPECT_EQ(MasterData(record(R"({"BSGRD": 0})")).beschaeftigungsgrad(), 100);
    EXPECT_EQ(MasterData(record(R"({"BSGRD": ""})")).beschaeftigungsgrad(), 100);
    EXPECT_EQ(MasterData(record(R"({"BSGRD": "0"})")).beschaeftigungsgrad(), 0);
    EXPECT_EQ(MasterData(record(R"({"BSGRD": "75.5"})")).beschaeftigungsgrad(), 75.5);
    // A fraction is cut off, not rounded: "1.7" becomes status 1.
    EXPECT_EQ(MasterData(record(R"({"FamilyStatus": "1.7"})")).familyStatus(), 1);
    // A text in another number format is no number: refused, not read as 0.
    EXPECT_THROW(MasterData(record(R"({"BeforeTax": "3.500,00"})")), RecordError);
}

// One record and the ruleset it must lead to. Subgroups "11" and "01" decide alone. For "21",
// "31", "32" and "33" the contract name decides: "2004" anywhere in it gives VO2004 and is tried
// ahead of "ZEM", so "ZEM 2004" is VO2004; "ZEM" in capitals gives VO2002, and anything else NONE.
// The number 21 reads as "21", but the number 1 does not match "01". Key names are case-sensitive
// too, so "EmpSubGroup" counts as missing.
struct RulesetCase
{
    const char* json;
    const char* ruleset;
};

class RulesetTest : public QuorbMathTest, public ::testing::WithParamInterface<RulesetCase>
{
};

TEST_P(RulesetTest, ChoosesFromSubgroupAndContractName)
{
    const MasterData data(record(GetParam().json));
    EXPECT_EQ(data.dcRuleset(), QString::fromLatin1(GetParam().ruleset)) << GetParam().json;
    // The flag is tied to the ruleset, so it is tested in every case and must be false for VO2002,
    // VO2004 and NONE as well.
    const bool capital = data.dcRuleset() == MasterData::DC_ZORIZAD || data.dcRuleset() == MasterData::DC_MANAGER;
    EXPECT_EQ(data.isKapitalWandler, capital);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RulesetTest,
    ::testing::Values(RulesetCase{R"({"EmpSubgroup": "21", "dcName": "VO 2004"})", "VO2004"},
                      RulesetCase{R"({"EmpSubgroup": "33", "dcName": "Entgeltumwandlung 2004"})", "VO2004"},
                      RulesetCase{R"({"EmpSubgroup": "31", "dcName": "DC ZEM Vertrag"})", "VO2002"},
                      RulesetCase{R"({"EmpSubgroup": "32", "dcName": "ZEM 2004"})", "VO2004"},
                      RulesetCase{R"({"EmpSubgroup": "21", "dcName": "zem"})", "NONE"},
                      RulesetCase{R"({"EmpSubgroup": "21"})", "NONE"},
                      RulesetCase{R"({"EmpSubgroup": 21, "dcName": "VO 2004"})", "VO2004"},
                      RulesetCase{R"({"EmpSubgroup": "11", "dcName": "VO 2004"})", "ZORIZAD"},
                      RulesetCase{R"({"EmpSubgroup": "01"})", "MANAGER"},
                      RulesetCase{R"({"EmpSubgroup": 1})", "NONE"},
                      RulesetCase{R"({"EmpSubgroup": "22", "dcName": "VO 2004"})", "NONE"},
                      RulesetCase{R"({"EmpSubGroup": "21", "dcName": "VO 2004"})", "NONE"},
                      RulesetCase{R"({"dcName": "2004"})", "NONE"}));

TEST_F(MasterDataTest, HelpKeysFollowTheRuleset)
{
    // The list order is part of the contract: income, slider, notice. The tests below rely on it
    // when they pick a single key by position.
    EXPECT_EQ(MasterData(record(R"({"EmpSubgroup": "11"})")).dcHelpLayerKeys(),
              QStringList({"dcHelpDcZorizadIncome", "dcHelpDcZorizadSlider", "dcHelpDcZorizadNotice"}));
    EXPECT_EQ(MasterData(record(R"({"EmpSubgroup": "21", "dcName": "ZEM"})")).dcHelpLayerKeys(),
              QStringList({"dcHelpDcVO2002Income", "dcHelpDcVO2002Slider", "dcHelpDcVO2002Notice"}));
    EXPECT_EQ(MasterData(QJsonObject()).dcHelpLayerKeys().first(), QStringLiteral("dcHelpDcNoneIncome"));
    EXPECT_EQ(MasterData(record(R"({"EmpSubgroup": "01"})")).dcHelpLayerKeys().last(),
              QStringLiteral("dcHelpDcManagerNotice"));
    EXPECT_EQ(MasterData(record(R"({"EmpSubgroup": "21", "dcName": "2004"})")).dcHelpLayerKeys().at(1),
              QStringLiteral("dcHelpDcVO2004Slider"));
}

TEST_F(MasterDataTest, RelationshipAndPartner)
{
    const MasterData partnership(record(R"({"FamilyStatus": "6", "DateOfBirth": "15.05.1980"})"));
    EXPECT_TRUE(partnership.inRelationship());
    // Without a partner birthday the employee's own age stands in. The 45th birthday is today and
    // already counts.
    EXPECT_EQ(partnership.marriagePartnerAge(), 45);

    const MasterData widowed(record(R"({"FamilyStatus": 2, "mpDateOfBirth": "16.05.1975"})"));
    EXPECT_FALSE(widowed.inRelationship());
    // A widowed person is not in a relationship, yet a given partner birthday still yields an age.
    // The 50th birthday is tomorrow, hence 49.
    EXPECT_EQ(widowed.marriagePartnerAge(), 49);

    // Four forms of an unknown partner birthday: the placeholder 01.01.1900, an empty text, an
    // unreadable text and a missing key. All fall back to the own age, 55, instead of giving an
    // age of 125 or 0.
    const char* ownAge[] = {R"({"FamilyStatus": 1, "DateOfBirth": "01.02.1970", "mpDateOfBirth": "01.01.1900"})",
                            R"({"FamilyStatus": 1, "DateOfBirth": "01.02.1970", "mpDateOfBirth": ""})",
                            R"({"FamilyStatus": 1, "DateOfBirth": "01.02.1970", "mpDateOfBirth": "irgendwann"})",
                            R"({"FamilyStatus": 1, "DateOfBirth": "01.02.1970"})"};
    for (const char* json : ownAge) {
        EXPECT_EQ(MasterData(record(json)).marriagePartnerAge(), 55) << json;
    }
    // For a single person a partner birthday is ignored, unlike for the widowed one above.
    EXPECT_EQ(MasterData(record(R"({"FamilyStatus": 0, "mpDateOfBirth": "01.01.1970"})")).marriagePartnerAge(), 0);
    EXPECT_FALSE(MasterData(record(R"({"FamilyStatus": 4})")).inRelationship());
    // Without "mpSex" the partner gets the opposite of the employee's sex; a given value wins, in
    // upper or lower case.
    EXPECT_EQ(MasterData(record(R"({"Sex": "male"})")).marriagePartnerSex(), QStringLiteral("w"));
    EXPECT_EQ(MasterData(record(R"({"Sex": "m", "mpSex": "M"})")).marriagePartnerSex(), QStringLiteral("m"));
}

TEST_F(MasterDataTest, ChildrenBelowMaxChildAgeAreCounted)
{
    // Of nine entries three survive. Anna turns 25 tomorrow and counts, while Ben is 25 today and
    // drops out. A name that is missing, null or the text "null" drops the entry, but an empty
    // name does not. An invalid birthday or an element that is no object is skipped without an
    // error. Any sex not read as male becomes "w", as Dora's "d" shows.
    const MasterData data(record(R"({"Children": [
        {"ChildFirstName": "Anna", "ChildDateOfBirth": "16.05.2000", "ChildSex": "female"},
        {"ChildFirstName": "Ben", "ChildDateOfBirth": "15.05.2000", "ChildSex": "m"},
        {"ChildFirstName": "null", "ChildDateOfBirth": "01.01.2015"},
        {"ChildFirstName": null, "ChildDateOfBirth": "01.01.2015"},
        {"ChildDateOfBirth": "01.01.2015"},
        {"ChildFirstName": "Carl", "ChildDateOfBirth": "00.00.0000"},
        "no record",
        {"ChildFirstName": "Dora", "ChildDateOfBirth": "01.01.2026", "ChildSex": "d"},
        {"ChildFirstName": "", "ChildDateOfBirth": "10.10.2010", "ChildSex": "M"}
    ]})"));
    ASSERT_EQ(data.children().size(), 3u);
    EXPECT_EQ(data.children()[0].age(), 24);
    EXPECT_EQ(data.children()[0].sex(), QStringLiteral("w"));
    // Born in the future: a negative age, still a child.
    EXPECT_EQ(data.children()[1].age(), -1);
    EXPECT_EQ(data.children()[1].sex(), QStringLiteral("w"));
    EXPECT_EQ(data.children()[2].age(), 14);
    EXPECT_EQ(data.children()[2].sex(), QStringLiteral("m"));

    // The ages follow the calendar.
    Today::setToday(DumbDate(2026, 5, 16));
    // The age is worked out at the call, but the selection is not repeated: Anna stays in the list
    // at 26, although a record loaded on this day would leave her out.
    EXPECT_EQ(data.children()[0].age(), 26);
}

TEST_F(MasterDataTest, MarriageBefore2002)
{
    // An invalid date counts as not married before 2002, so the blank 00.00.0000 must not pass for
    // an early year.
    EXPECT_FALSE(MasterData(record(R"({"DateOfMarriage": "00.00.0000"})")).marriedBefore2002());
    EXPECT_TRUE(MasterData(record(R"({"DateOfMarriage": "31.12.2001"})")).marriedBefore2002());
    EXPECT_FALSE(MasterData(record(R"({"DateOfMarriage": "01.01.2002"})")).marriedBefore2002());
}

TEST_F(MasterDataTest, MinersInsuranceNeedsTheExactText)
{
    EXPECT_TRUE(MasterData(record(R"({"PensionInsuranceBearer": "Knappschaft"})")).isKnappschaftsversichert());
    EXPECT_FALSE(MasterData(record(R"({"PensionInsuranceBearer": "knappschaft"})")).isKnappschaftsversichert());
    EXPECT_FALSE(MasterData(record(R"({"PensionInsuranceBearer": "DRV"})")).isKnappschaftsversichert());
}

// A birthday with the retirement ages and start dates expected for it. A start falls on the first
// of a month: born 1 March 1960, 66 years and 4 months lead to exactly 1 July 2026, while born on
// 2 March the age is reached on 2 July and the pension starts on 1 August. The rows sit on both
// sides of the cut-offs at the turns of 1952/53 and 1964/65.
struct RetirementCase
{
    const char* birthday;
    int years;
    int months;
    QDate regular;
    QDate superLong;
    QDate disabled;
    const char* superLongText;
};

class RetirementTest : public QuorbMathTest, public ::testing::WithParamInterface<RetirementCase>
{
};

TEST_P(RetirementTest, DatesAroundTheCutOffs)
{
    const RetirementCase& c = GetParam();
    const MasterData data(QJsonObject{{"DateOfBirth", c.birthday}});
    EXPECT_EQ(data.regelrentenalterYears, c.years);
    EXPECT_EQ(data.regelrentenalterMonths, c.months);
    EXPECT_EQ(data.regelRentenbeginn(), c.regular);
    // The start for the long insured has no column of its own, as it lies four years before the
    // regular start in every row. The early start of the disabled lies two years before it, and
    // parts from the superLong date only for 1 January 1953.
    EXPECT_EQ(data.pensionStartDateLongInsured(), c.regular.addYears(-4));
    EXPECT_EQ(data.pensionStartDateSuperLongInsured(), c.superLong);
    EXPECT_EQ(data.pensionStartDateDisabled(), c.disabled);
    EXPECT_EQ(data.pensionAgeSuperLongInsured(), QString::fromUtf8(c.superLongText));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetirementTest,
    ::testing::Values(
        RetirementCase{"31.12.1952", 65, 0, {2018, 1, 1}, {2016, 1, 1}, {2016, 1, 1}, "63 Jahre"},
        RetirementCase{"01.01.1953", 65, 7, {2018, 8, 1}, {2016, 3, 1}, {2016, 8, 1}, "63 Jahre und 2 Monate"},
        RetirementCase{"01.03.1960", 66, 4, {2026, 7, 1}, {2024, 7, 1}, {2024, 7, 1}, "64 Jahre und 4 Monate"},
        RetirementCase{"02.03.1960", 66, 4, {2026, 8, 1}, {2024, 8, 1}, {2024, 8, 1}, "64 Jahre und 4 Monate"},
        RetirementCase{"15.12.1960", 66, 4, {2027, 5, 1}, {2025, 5, 1}, {2025, 5, 1}, "64 Jahre und 4 Monate"},
        RetirementCase{"15.06.1963", 66, 10, {2030, 5, 1}, {2028, 5, 1}, {2028, 5, 1}, "64 Jahre und 10 Monate"},
        RetirementCase{"31.12.1964", 67, 0, {2032, 1, 1}, {2030, 1, 1}, {2030, 1, 1}, "65 Jahre"},
        RetirementCase{"01.01.1965", 67, 0, {2032, 1, 1}, {2030, 1, 1}, {2030, 1, 1}, "65 Jahre"},
        RetirementCase{"01.01.1990", 67, 0, {2057, 1, 1}, {2055, 1, 1}, {2055, 1, 1}, "65 Jahre"}));

TEST_F(MasterDataTest, CoarseRegularAge)
{
    // The coarse age knows whole years only: 65 up to 1952, 66 from 1953 to 1961, 67 from 1962. It
    // is not the exact age cut to years, which for 1 January 1953 is 65 years and 7 months.
    EXPECT_EQ(born("31.12.1952").regelrentenalterYearsNV(), 65);
    EXPECT_EQ(born("01.01.1953").regelrentenalterYearsNV(), 66);
    EXPECT_EQ(born("31.12.1961").regelrentenalterYearsNV(), 66);
    EXPECT_EQ(born("01.01.1962").regelrentenalterYearsNV(), 67);
    EXPECT_TRUE(born("31.12.1961").bornBefore1962());
    EXPECT_FALSE(born("31.12.1961").bornAfter1961());
    EXPECT_TRUE(born("01.01.1962").bornAfter1961());
}

TEST_F(MasterDataTest, DisabilityAgeText)
{
    // The steps begin on the second day of a month: 1 October 1954 still belongs to the step
    // before, 2 October to the next. Before and after the graded births the text is plain "65
    // Jahre". Inside them zero months are written out, unlike in the text for the superLong date.
    const std::pair<const char*, const char*> cases[] = {
        {"01.01.1953", "65 Jahre"},
        {"02.01.1953", "63 Jahre und 11 Monate"},
        {"01.01.1954", "64 Jahre und 0 Monate"},
        {"01.10.1954", "64 Jahre und 0 Monate"},
        {"02.10.1954", "64 Jahre und 2 Monate"},
        {"02.02.1958", "64 Jahre und 10 Monate"},
        {"31.12.1958", "64 Jahre und 10 Monate"},
        {"01.01.1959", "65 Jahre"},
        {"01.01.1940", "65 Jahre"},
    };
    for (const auto& [birthday, text] : cases) {
        EXPECT_EQ(born(birthday).ageDisPens(), QString::fromUtf8(text)) << birthday;
    }
}

TEST_F(MasterDataTest, ReductionAndTaxableShare)
{
    // The values agree with 0.3 per month between age 63 and the regular age: for 1960 that is 66
    // years and 4 months, so 40 months and 12. Births before 1953 take the 1953 value, and later
    // births stay at 14.4.
    EXPECT_DOUBLE_EQ(born("01.06.1952").pensionReduction(), 9.3);
    EXPECT_DOUBLE_EQ(born("01.06.1953").pensionReduction(), 9.3);
    EXPECT_DOUBLE_EQ(born("01.06.1960").pensionReduction(), 12);
    EXPECT_DOUBLE_EQ(born("01.06.1964").pensionReduction(), 14.4);
    EXPECT_DOUBLE_EQ(born("01.06.1975").pensionReduction(), 14.4);

    // Regular start 2040 is taxed in full, although the table holds 91.
    EXPECT_DOUBLE_EQ(born("01.01.1973").svRenteBesteuerungsanteil(), 100);
    // The birthday acts through the year of the regular start: 1972 leads to 2039, 1960 to 2026.
    // Starts too early for the table get 50.
    EXPECT_DOUBLE_EQ(born("01.01.1972").svRenteBesteuerungsanteil(), 90.5);
    EXPECT_DOUBLE_EQ(born("01.01.1960").svRenteBesteuerungsanteil(), 84);
    EXPECT_DOUBLE_EQ(born("01.01.1930").svRenteBesteuerungsanteil(), 50);
}

TEST_F(MasterDataTest, ServiceYearsAndBalanceSheetAges)
{
    const MasterData data(record(R"({"DateOfBirth": "01.01.1990", "DateOfPensClaim": "01.01.2010"})"));
    EXPECT_EQ(data.age(), 35);
    EXPECT_EQ(data.ageBilanzStichtag(), 36);
    EXPECT_EQ(data.ageBilanzStichtag2003(), 13);
    // Service runs from the plan entry to the regular start, not to today: 2010 to 2057 is 47
    // years. An entry after 1986 leaves nothing for the share up to then.
    EXPECT_EQ(data.dienstjahre(), 47);
    EXPECT_EQ(data.dienstjahre1986(), 0);

    const MasterData early(record(R"({"DateOfBirth": "01.07.1950", "DateOfPensClaim": "01.04.1970"})"));
    EXPECT_EQ(early.dienstjahre1986(), 16);
    // From 1 April 1970 to the regular start on 1 July 2015 it is 45 years and 3 months; the
    // started year is not counted.
    EXPECT_EQ(early.dienstjahre(), 45);

    EXPECT_EQ(born("01.02.2003").ageBilanzStichtag2003(), 0);
}

// Without a plan entry there are no service years (the day count would else
// start at year 0).
TEST_F(MasterDataTest, NoPlanEntryMeansNoServiceYears)
{
    const MasterData data(record(R"({"DateOfBirth": "01.01.1990"})"));
    EXPECT_EQ(data.dienstjahre(), 0);
    EXPECT_EQ(data.dienstjahre1986(), 0);
    // The blank date 00.00.0000 is treated like a missing entry.
    EXPECT_EQ(MasterData(record(R"({"DateOfPensClaim": "00.00.0000"})")).dienstjahre(), 0);
}

TEST_F(MasterDataTest, CareAndHealthRates)
{
    // The two getters use different units: pvSatz is a fraction, the combined rate a percentage.
    // The surcharge therefore adds 0.006 to the one and 0.6 to the other, and it is accepted as a
    // JSON true or as the text "true".
    EXPECT_DOUBLE_EQ(MasterData(QJsonObject()).pvSatz(), 0.018);
    EXPECT_DOUBLE_EQ(MasterData(record(R"({"PV-Beitragszuschlag": "true"})")).pvSatz(), 0.024);
    EXPECT_DOUBLE_EQ(MasterData(QJsonObject()).vorraussichtlicherKVPVSatzBeiRente(), 11.6);
    EXPECT_DOUBLE_EQ(MasterData(record(R"({"PV-Beitragszuschlag": true})")).vorraussichtlicherKVPVSatzBeiRente(),
                     12.2);
}

TEST_F(MasterDataTest, AgeFollowsTheCalendar)
{
    const MasterData data = born("16.05.1980");
    EXPECT_EQ(data.age(), 44);
    // Moving today after the record was loaded shows that the age is not stored at construction.
    Today::setToday(DumbDate(2025, 5, 16));
    EXPECT_EQ(data.age(), 45);
}

} // namespace

namespace {

// One record with the exact refusal text expected for it; the name becomes part of the test name.
struct Refusal
{
    const char* name;
    const char* record;
    const char* message; // empty: the record is read
};

class MasterDataRefusalTest : public QuorbMathTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(MasterDataRefusalTest, RecordsNoPersonCanHaveAreRefused)
{
    const Refusal& c = GetParam();
    // Parsed outside the try block, so that only the constructor is under test there.
    const QJsonObject raw = record(c.record);
    if (std::string(c.message).empty()) {
        // The braces matter: MasterData(raw) as a statement would be read as the declaration of a
        // new variable called raw, and the record would never be checked.
        EXPECT_NO_THROW(MasterData{raw});
        return;
    }
    try {
        MasterData data(raw);
        // Reached only if the constructor accepted the record. An exception of another type passes
        // the handler and is reported by GoogleTest as a failure.
        FAIL() << "not refused";
    } catch (const RecordError& error) {
        // Compares the characters, not the pointers. The message names the JSON key at fault, so
        // renaming a key changes the expected text.
        EXPECT_STREQ(error.what(), c.message);
    }
}

// Today is 15 May 2025; the bound is ten million euros.
const Refusal REFUSALS[] = {
    {"BirthTomorrow", R"({"DateOfBirth": "16.05.2025"})", "Employee record refused: DateOfBirth lies after today"},
    {"BirthToday", R"({"DateOfBirth": "15.05.2025"})", ""},
    {"UnreadableBirthTakesTheDefault", R"({"DateOfBirth": "16.05.2099x"})", ""},
    {"NegativeSalary", R"({"BeforeTax": -1})", "Employee record refused: BeforeTax is negative"},
    {"NegativeTextClaim", R"({"SecClaim2-Amount": "-0.5"})",
     "Employee record refused: SecClaim2-Amount is negative"},
    {"OverflowingText", R"({"RDEIN": "1e999"})", "Employee record refused: RDEIN is no finite number"},
    {"NegativeOverflow", R"({"GARK": "-1e999"})", "Employee record refused: GARK is no finite number"},
    {"AboveTheBound", R"({"RV_EINKOMMEN": 1e12})",
     "Employee record refused: RV_EINKOMMEN is above the bound of ten million euros"},
    {"NearTheLargestDouble", R"({"approxMethod": 1e308})",
     "Employee record refused: approxMethod is above the bound of ten million euros"},
    {"AtTheBound", R"({"CurDcAmount": 10000000})", ""},
    // Percentages lie within 0 and 100; the number 0 is the default 100.
    {"LargeDegreeOfEmployment", R"({"BSGRD": 250})", "Employee record refused: BSGRD lies outside 0 to 100 percent"},
    {"NegativeDegreeOfEmployment", R"({"BSGRD": -100})",
     "Employee record refused: BSGRD lies outside 0 to 100 percent"},
    {"HugeDegreeOfEmployment", R"({"BSGRD": 1e300})", "Employee record refused: BSGRD lies outside 0 to 100 percent"},
    {"NegativePersonalPercentage", R"({"PPROZ": -5})", "Employee record refused: PPROZ lies outside 0 to 100 percent"},
    {"HugePersonalPercentage", R"({"PPROZ": "1e9"})", "Employee record refused: PPROZ lies outside 0 to 100 percent"},
    {"FullPercentages", R"({"BSGRD": 100, "PPROZ": "0"})", ""},
    {"NumberZeroPercentageIsTheDefault", R"({"BSGRD": 0})", ""},
    // A number given as a text that is no number is not taken as 0.
    {"NotANumberText", R"({"BeforeTax": "NaN"})", "Employee record refused: BeforeTax is no number"},
    {"InfinityText", R"({"BeforeTax": "Infinity"})", "Employee record refused: BeforeTax is no number"},
    {"WordText", R"({"BeforeTax": "dreitausend"})", "Employee record refused: BeforeTax is no number"},
    {"HexText", R"({"BeforeTax": "0x1000"})", "Employee record refused: BeforeTax is no number"},
    {"StatusWord", R"({"FamilyStatus": "verheiratet"})", "Employee record refused: FamilyStatus is no number"},
    {"EmptyAndBlankTexts", R"({"BeforeTax": "", "RDEIN": "  ", "GARK": null})", ""},
    // Nobody living was born before 1900; "01.01.1900" is the partner's "unknown".
    {"BornInYearOne", R"({"DateOfBirth": "01.01.0001"})", "Employee record refused: DateOfBirth lies before 1900"},
    {"BornBeforeTheEra", R"({"DateOfBirth": "01.01.-500"})", "Employee record refused: DateOfBirth lies before 1900"},
    {"Born1850", R"({"DateOfBirth": "31.12.1850"})", "Employee record refused: DateOfBirth lies before 1900"},
    {"Born1900", R"({"DateOfBirth": "01.01.1900"})", ""},
    {"PartnerBorn1850", R"({"FamilyStatus": 1, "mpDateOfBirth": "01.06.1850"})",
     "Employee record refused: mpDateOfBirth lies before 1900"},
    {"PartnerUnknown", R"({"FamilyStatus": 1, "mpDateOfBirth": "01.01.1900"})", ""},
    {"ChildBorn1850", R"({"Children": [{"ChildFirstName": "Kim", "ChildDateOfBirth": "01.01.1850"}]})",
     "Employee record refused: ChildDateOfBirth lies before 1900"},
};

// GoogleTest requires these names to be unique and made of letters, digits or underscores, so a
// new row must not use spaces or hyphens in its name.
INSTANTIATE_TEST_SUITE_P(Records, MasterDataRefusalTest, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace
