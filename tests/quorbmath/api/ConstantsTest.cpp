/*
 * Checks how Constants loads its rule values from four JSON sections and how it answers from them
 * afterwards. The built-in texts are parsed into a Sections object, a test changes one spot, and
 * the result goes back through Constants::init, which either fills the static fields or throws.
 * The broken inputs sit in a table of mutations, each paired with the exact message it must give.
 * The fields are static and shared, so the tests rely on the fixture for a loaded state and a
 * fixed day, and a test that plants a marker in a field has to think of what runs after it.
 */
#include "quorbmath/api/Constants.h"
#include "quorbmath/api/RuleTables.h"
#include "quorbmath/errors/ConfigError.h"

#include "quorbmath/QuorbMathTesting.h"

#include <QJsonArray>

#include <functional>

namespace {

// The four sections as objects, to be changed and written back as texts.
struct Sections
{
    // Each Sections object parses the default texts anew, so a change made in one test never
    // reaches another.
    QJsonObject global = parse(Constants::DEFAULT_GLOBAL);
    QJsonObject company = parse(Constants::DEFAULT_COMPANY);
    QJsonObject expenses = parse(Constants::DEFAULT_EXPENSES);
    QJsonObject statistics = parse(Constants::DEFAULT_STATISTICS);

    // Text that is no JSON object would give an empty object here without any error, because
    // fromJson reports failure only through a null document.
    static QJsonObject parse(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }
    static QString text(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson()); }

    // Each section goes in as a JSON text inside a string value, not as a nested object, since
    // that is the form Constants::init is given here. The changes must be made before this call;
    // later ones do not reach the returned object.
    QJsonObject configuration() const
    {
        QJsonObject result;
        result.insert(Constants::KEY_CONSTANTS_GLOBAL, text(global));
        result.insert(Constants::KEY_CONSTANTS_COMPANY, text(company));
        result.insert(Constants::KEY_EXPENSES, text(expenses));
        result.insert(Constants::KEY_STATISTICS, text(statistics));
        return result;
    }
};

// Changes one member of a nested object in place: obj[path...] = value, or
// removes it when value is undefined.
void edit(QJsonObject& object, const QStringList& path, const QJsonValue& value)
{
    // The last path element ends the recursion. The path must hold at least one key, because
    // first() has nothing to return on an empty list.
    if (path.size() == 1) {
        if (value.isUndefined()) {
            object.remove(path.first());
        } else {
            object.insert(path.first(), value);
        }
        return;
    }
    // value() hands out a copy, so the changed inner object has to be inserted again below or the
    // edit would be lost. For {"NVGD", "20x7"} the NVGD table is copied, gets the new key, and
    // replaces the old table. A missing or non-object member becomes an empty object, so the path
    // is created on the way.
    QJsonObject inner = object.value(path.first()).toObject();
    edit(inner, path.mid(1), value);
    object.insert(path.first(), inner);
}

// An undefined value stands for "take the key out" in edit(). It differs from a JSON null, which
// stays in the object as a member and is tested separately below.
const QJsonValue REMOVE(QJsonValue::Undefined);

class ConstantsTest : public QuorbMathTest
{
};

TEST_F(ConstantsTest, BuiltInConfigurationLoadsTheScalarTable)
{
    // The names here only label failures. The link to a field is its position, so a new constant
    // must be added at the same place in both arrays.
    const std::pair<const char*, double> expected[] = {
        {"EINKOMMENSTREND", 1.015}, {"PV_SATZ", 3.6}, {"ARBEITNEHMER_PAUSCHBETRAG", 1230},
        {"ARBEITNEHMER_PAUSCHBETRAG_RENTNER", 102}, {"RV_BBG", 8050}, {"RV_BBG_LASTYEAR", 7550},
        {"KNAPPSCHAFT_BBG", 9900}, {"AKTUELLER_RENTENWERT", 39.32}, {"RV_SATZ", 18.6}, {"AV_SATZ", 2.6},
        {"KV_BBG", 5512.5}, {"AV_BBG", 8050}, {"HOECHSTBETRAG_KV_PV_VP_KLASSE3", 3000},
        {"HOECHSTBETRAG_KV_PV_VP_ALLGEMEIN", 1900}, {"SAP_PAUSCHBETRAG", 36}, {"KINDERLOSZUSCHLAG_PV", 0.6},
        {"KV_ZUSATZ_DURCHSCHNITT", 2.5}, {"KV_SATZ_DURCHSCHNITT", 14.6}, {"KV_SATZ_ERMAESSIGT", 14},
        {"SOLI_UNTERGRENZE", 19950}, {"SOLI_SATZ", 0.055}, {"SOLI_GESETZ_ZUSCHLAGSSATZ", 0.119},
        {"KIRCHE_BAYERN_BW", 0.08}, {"KIRCHE_SONSTIGE_BL", 0.09}, {"WERBEKOSTENPAUSCHALE", 102},
        {"ZINSSATZ_UMRECHNUNG_KAP_IN_RENTE", 0.015}, {"MAX_VFB_YEAR", 2058}, {"ZINSFAKTOR_KAPITALWANDLUNG", 1.034},
        {"MINIMAL_DC_NORMAL", 20}, {"MAXIMAL_DC_NORMAL", 400}, {"STEPSIZE_DC_NORMAL", 5},
        {"MINIMAL_DC_KAPITALWANDLUNG", 2000}, {"MAXIMAL_DC_KAPITALWANDLUNG", 60000},
        {"STEPSIZE_DC_KAPITALWANDLUNG", 100}, {"UNTER_BBG_FAKTOR_VL_12_1989", 0.675},
        {"UEBER_BBG_FAKTOR_VL_12_1989", 1.9}, {"MAX_CHILD_AGE", 25}, {"BEZUGSGROESSE", 3745},
    };
    const double fields[] = {
        Constants::einkommenstrend, Constants::pv_satz, Constants::arbeitnehmen_pauschbetrag,
        Constants::arbeitnehmen_pauschbetrag_rentner, Constants::rv_bbg, Constants::rv_bbg_lastyear,
        Constants::knappschaft_bbg, Constants::aktueller_rentenwert, Constants::rv_satz, Constants::av_satz,
        Constants::kv_bbg, Constants::av_bbg, Constants::hoechstbetrag_kv_pv_vp_klasse3,
        Constants::hoechstbetrag_kv_pv_vp_allgemein, Constants::sap_pauschbetrag, Constants::kinderloszuschlag_pv,
        Constants::kv_zusatz_durchschnitt, Constants::kv_satz_durchschnitt, Constants::kv_satz_ermaessigt,
        Constants::soli_untergrenze, Constants::soli_satz, Constants::soli_gesetz_zuschlagssatz,
        Constants::kirche_bayers_bw, Constants::kirche_sonstige_bl, Constants::werbekostenpauschale,
        Constants::zinssatz_umrechnung_kap_in_rente, Constants::max_vfb_year, Constants::zinsfaktor_kapitalwandlung,
        Constants::minimal_dc_normal, Constants::maximal_dc_normal, Constants::stepsize_dc_normal,
        Constants::minimal_dc_kapitalwandlung, Constants::maximal_dc_kapitalwandlung,
        Constants::stepsize_dc_kapitalwandlung, Constants::unter_bbg_faktor_vl_12_1989,
        Constants::ueber_bbg_faktor_vl_12_1989, Constants::max_child_age, Constants::bezugsgroesse,
    };
    // The loop indexes both arrays with one counter, so a length mismatch has to stop the test
    // before anything is read past an end.
    ASSERT_EQ(std::size(expected), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_DOUBLE_EQ(fields[i], expected[i].second) << expected[i].first;
    }
    // No init call is made in this test: the loaded state comes from the fixture.
    EXPECT_TRUE(Constants::initialized);
    EXPECT_EQ(Constants::vo2003, QStringLiteral("9400"));
    EXPECT_TRUE(Constants::bilanzstichtag().equals({2025, 12, 31}));
    EXPECT_TRUE(Constants::stichtag1986.equals({1986, 3, 31}));
}

TEST_F(ConstantsTest, BalanceSheetDateTakesTheYearOfTheDateAskedFor)
{
    // The configuration is already loaded at this point, so 2031 can only come from the current
    // day and not from a year stored while loading.
    fixToday({2031, 2, 1});
    EXPECT_TRUE(Constants::bilanzstichtag().equals({2031, 12, 31}));
    // Loaded once, asked later: the year of the day asked for, not of loading.
    Today::setToday(DumbDate(2027, 6, 30));
    EXPECT_TRUE(Constants::bilanzstichtag().equals({2027, 12, 31}));
    // The rule tables must move to the new year as well: after the change to 2027 both sides give
    // the earnings of 2027.
    EXPECT_DOUBLE_EQ(RuleTables::current().averageEarningsOfBalanceYear(), Constants::nvgdForYear(2027));
}

// One case of the table: start from valid sections, break one rule with change, and expect message
// word for word.
struct Mutation
{
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Sections&)> change;
    const char* message;
};

// Joins the shared fixture with a parameter, so that each mutation runs as a test of its own with
// its own set-up and a failed load does not carry over to the next case.
class ConstantsValidationTest : public QuorbMathTest, public ::testing::WithParamInterface<Mutation>
{
};

TEST_P(ConstantsValidationTest, BrokenRuleGivesItsMessage)
{
    Sections sections;
    GetParam().change(sections);
    try {
        // FAIL() returns from the test at once, so a load that wrongly succeeds is reported once
        // and the check of the flag below is not reached.
        Constants::init(sections.configuration());
        FAIL() << "no ConfigError";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(GetParam().message));
        EXPECT_EQ(error.id(), 0);
    }
    // The fixture starts from a loaded state, so false here means that the failed init itself took
    // the flag back.
    EXPECT_FALSE(Constants::initialized);
}

// The messages are part of the contract, including the section or table name and the offending
// value. Where a value is missing altogether, as for a removed record label, the text says
// 'undefined'.
const Mutation MUTATIONS[] = {
    {"UnknownCompanyItem", [](Sections& s) { s.company.insert("RV_BBG_NEXTYEAR", 9000); },
     "Unknown item: 'RV_BBG_NEXTYEAR' in constants_company"},
    {"UnknownGlobalItem", [](Sections& s) { s.global.insert("Nvgd", 1); }, "Unknown item: 'Nvgd' in constants_global"},
    {"NumberNotNumeric", [](Sections& s) { s.global.insert("KV_BBG", "5512,5"); },
     "Could not understand value for KV_BBG in constants json"},
    {"NumberMissing", [](Sections& s) { s.global.remove("AKTUELLER_RENTENWERT"); },
     "Could not understand value for AKTUELLER_RENTENWERT in constants json"},
    // A company member wins whatever its value, also a null.
    {"CompanyNullWins", [](Sections& s) { s.company.insert("RV_BBG", QJsonValue::Null); },
     "Could not understand value for RV_BBG in constants json"},
    {"StringNull", [](Sections& s) { s.company.insert("VO2003", QJsonValue::Null); },
     "Could not understand value for VO2003 in constants json"},
    {"DateWithoutDate", [](Sections& s) { s.company.insert("STICHTAG1986", "abcdefgh"); },
     "Unable to understand date: '0-0-0'"},
    {"NumberTableMissing", [](Sections& s) { s.global.remove("NVGD"); }, "Key not found or bad type: 'NVGD'"},
    {"NumberTableNull", [](Sections& s) { s.global.insert("ABSCHLAG63", QJsonValue::Null); },
     "Key not found or bad type: 'ABSCHLAG63'"},
    {"NumberTableKeyNotWhole", [](Sections& s) { edit(s.global, {"NVGD", "20x7"}, 1); },
     "Not numeric: '20x7' in NVGD"},
    {"NumberTableValueNotNumeric", [](Sections& s) { edit(s.global, {"VERSTEUERUNG", "2030"}, "viel"); },
     "Not numeric: 'viel' in VERSTEUERUNG"},
    {"RecordLabelNotNumeric", [](Sections& s) { edit(s.global, {"ALTERSGRENZEN", "1960", "GRENZE_MONATE"}, "vier"); },
     "Not numeric: 'vier' in ALTERSGRENZEN:GRENZE_MONATE"},
    {"RecordLabelMissing",
     [](Sections& s) { edit(s.global, {"VERSORGUNGSFREIBETRAG", "2030", "ZUSCHLAG"}, REMOVE); },
     "Not numeric: 'undefined' in VERSORGUNGSFREIBETRAG:ZUSCHLAG"},
    {"CompanyTableLacksRange", [](Sections& s) { s.company.remove("NACHVERZINSUNGSFAKTOR"); },
     "Missing mandatory value for NACHVERZINSUNGSFAKTOR: 1946"},
    {"RangeGap", [](Sections& s) { edit(s.company, {"UMWERTUNGSFAKTOR", "100"}, REMOVE); },
     "Missing mandatory value for UMWERTUNGSFAKTOR: 100"},
    {"RecordRangeGap", [](Sections& s) { edit(s.global, {"ALTERSENTLASTUNGSBETRAG", "2039"}, REMOVE); },
     "Missing mandatory value for ALTERSENTLASTUNGSBETRAG: 2039"},
    {"TaxListTooShort",
     [](Sections& s) {
         // toArray() returns a copy, so the shortened list must be written back. One entry fewer
         // than the default is enough to be refused.
         QJsonArray list = s.global.value("STEUERPOLYNOM").toArray();
         list.removeLast();
         s.global.insert("STEUERPOLYNOM", list);
     },
     "Bad length for: 'STEUERPOLYNOM'"},
    {"TaxListUnsorted",
     [](Sections& s) {
         // The message names the limit that breaks the order, here 11000. Equal neighbours are
         // allowed, as LenientPartsOfTheRulesPass shows, so only a step downwards counts as
         // unsorted.
         QJsonArray list = s.global.value("STEUERPOLYNOM").toArray();
         QJsonObject second = list.at(1).toObject();
         second.insert("GRENZWERT", 11000);
         list.replace(1, second);
         s.global.insert("STEUERPOLYNOM", list);
     },
     "Unsorted Entry: 11000 in STEUERPOLYNOM"},
    {"TaxLabelNotNumeric",
     [](Sections& s) {
         // A JSON boolean is not taken as 1 or 0: it is refused and shows up in the message as
         // 'true'.
         QJsonArray list = s.global.value("STEUERPOLYNOM").toArray();
         QJsonObject third = list.at(2).toObject();
         third.insert("Z3", true);
         list.replace(2, third);
         s.global.insert("STEUERPOLYNOM", list);
     },
     "Not numeric: 'true' in STEUERPOLYNOM:Z3"},
    {"ExpenseTypeMissing", [](Sections& s) { s.expenses.remove("Pet"); }, "Missing Expense Type: Pet"},
    {"TransportOptionMissing", [](Sections& s) { edit(s.expenses, {"Transport", "bus"}, REMOVE); },
     "Missing Transport Expense Option: bus"},
    {"FamilyOptionMissing", [](Sections& s) { edit(s.expenses, {"Family", "oneAdultOneChild"}, "teuer"); },
     "Missing Family Expense Option: oneAdultOneChild"},
    {"HousingTypeMissing", [](Sections& s) { edit(s.expenses, {"Housing", "twoAdultsTwoChildren"}, REMOVE); },
     "Missing Housing Expense Type: twoAdultsTwoChildren"},
    {"HousingOptionMissing",
     [](Sections& s) { edit(s.expenses, {"Housing", "twoAdultsNoChildren", "ownHouse"}, REMOVE); },
     "Missing Housing Expense Option: ownHouse for twoAdultsNoChildren"},
    {"VacationTypeMissing", [](Sections& s) { edit(s.expenses, {"Vacation", "oneAdultNoChildren"}, REMOVE); },
     "Missing Vacation Expense Type: oneAdultNoChildren"},
    {"VacationOptionMissing",
     [](Sections& s) { edit(s.expenses, {"Vacation", "twoAdultsNoChildren", "cruise"}, REMOVE); },
     "Missing Vacation Expense Option: cruise for twoAdultsNoChildren"},
    {"PetOptionMissing", [](Sections& s) { edit(s.expenses, {"Pet", "dog"}, REMOVE); },
     "Missing Pet Expense Option: dog"},
    {"StatisticsTypeMissing", [](Sections& s) { s.statistics.remove("Additional"); },
     "Missing Statistics Type: Additional"},
    // The first category in the order Transport, Family, Pet, ... is named.
    {"StatisticsYearMissing",
     [](Sections& s) {
         // Both categories lack 2080. Pet is removed first and also sorts before Transport in a
         // QJsonObject, so the expected message proves that neither the order of edits nor the
         // order of keys decides.
         edit(s.statistics, {"Pet", "2080"}, REMOVE);
         edit(s.statistics, {"Transport", "2080"}, REMOVE);
     },
     "Missing mandatory statistics value for Transport: 2080"},
};

// The generator puts the mutation's name in place of a running number, so a failing case can be
// read off the test name.
INSTANTIATE_TEST_SUITE_P(Mutations, ConstantsValidationTest, ::testing::ValuesIn(MUTATIONS),
                         [](const ::testing::TestParamInfo<Mutation>& info) { return std::string(info.param.name); });

// The missing-section case needs a configuration object without the member.
TEST_F(ConstantsTest, MissingSectionIsFoundBeforeAnyValueIsRead)
{
    // Removing the member from the finished configuration differs from emptying a section: the key
    // itself is gone.
    QJsonObject configuration = Sections().configuration();
    configuration.remove(Constants::KEY_STATISTICS);
    const double einkommenstrendBefore = Constants::einkommenstrend;
    // The 0 is a marker. Had init read even the scalars before it looked for the sections, the
    // default 1.015 would have overwritten it.
    Constants::einkommenstrend = 0;
    try {
        Constants::init(configuration);
        FAIL() << "no ConfigError";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Missing section: 'statistics'"));
    }
    EXPECT_EQ(Constants::einkommenstrend, 0);
    // The field is static, so the saved value is put back by hand and the marker does not outlive
    // the test.
    Constants::einkommenstrend = einkommenstrendBefore;
}

TEST_F(ConstantsTest, SectionThatIsNoJsonFailsWithTheReadersError)
{
    QJsonObject configuration = Sections().configuration();
    configuration.insert(Constants::KEY_EXPENSES, "{ not json");
    // EXPECT_THROW also accepts types derived from std::runtime_error, so the inner handler picks
    // out a ConfigError first and reports it. Once caught there it does not travel on, and
    // EXPECT_THROW then fails as well.
    EXPECT_THROW(
        {
            try {
                Constants::init(configuration);
            } catch (const ConfigError&) {
                ADD_FAILURE() << "a JSON error is no configuration error";
            }
        },
        std::runtime_error);
}

TEST_F(ConstantsTest, FailedLoadKeepsTheFieldsReadBeforeTheFailure)
{
    Sections sections;
    // The default is 3.6, so 4.0 can be found in the field only if this load wrote it. The missing
    // VERSTEUERUNG table makes the same load fail afterwards.
    sections.global.insert("PV_SATZ", 4.0);
    sections.global.remove("VERSTEUERUNG");
    EXPECT_THROW(Constants::init(sections.configuration()), ConfigError);
    // A load is not all-or-nothing: after an error the fields may be a mix of new and earlier
    // values, and only the flag tells that they must not be relied on.
    EXPECT_DOUBLE_EQ(Constants::pv_satz, 4.0);
    EXPECT_FALSE(Constants::initialized);
}

TEST_F(ConstantsTest, CompanyTableReplacesTheGlobalOneWhole)
{
    Sections sections;
    // One year is enough to tell replacing from merging: a merge would keep the years of the
    // global table beside 2030 and the size would be above 1.
    sections.company.insert("NVGD", QJsonObject{{"2030", 60000}});
    Constants::init(sections.configuration());
    ASSERT_EQ(Constants::nvgd.size(), 1u);
    EXPECT_DOUBLE_EQ(Constants::nvgd.at(2030), 60000);
}

TEST_F(ConstantsTest, CompanyScalarWinsOverGlobal)
{
    Sections sections;
    // The number is given as a string on purpose: numeric text is accepted as a value. The decimal
    // comma of "5512,5" in the mutations is not.
    sections.company.insert("RV_BBG", "8100");
    Constants::init(sections.configuration());
    EXPECT_DOUBLE_EQ(Constants::rv_bbg, 8100);
}

TEST_F(ConstantsTest, LenientPartsOfTheRulesPass)
{
    Sections sections;
    // Unknown categories are ignored in expenses and statistics, whereas an unknown item in the
    // global or company section is an error.
    sections.expenses.insert("Garden", QJsonObject{{"small", 12}});
    sections.statistics.insert("Garden", QJsonObject{{"2030", 1.0}});
    QJsonObject relief;
    // 2007 to 2039 makes 2039 - 2007 + 1 = 33 entries, the size checked below. The table passes
    // with just these years, while the RecordRangeGap mutation shows that 2039 may not be missing.
    for (int year = 2007; year <= 2039; ++year) {
        relief.insert(QString::number(year), QJsonObject{{"ALTERSENTLASTUNGSBETRAG", 0.1}, {"HOECHSTBETRAG", 100}});
    }
    sections.global.insert("ALTERSENTLASTUNGSBETRAG", relief);
    QJsonArray list = sections.global.value("STEUERPOLYNOM").toArray();
    QJsonObject second = list.at(1).toObject();
    // The second limit is set equal to the first, the border case of the sort rule that
    // TaxListUnsorted breaks.
    second.insert("GRENZWERT", list.at(0).toObject().value("GRENZWERT"));
    list.replace(1, second);
    sections.global.insert("STEUERPOLYNOM", list);

    Constants::init(sections.configuration());
    EXPECT_TRUE(Constants::initialized);
    EXPECT_EQ(Constants::altersentlastungsbetrag.size(), 33u);
}

// A kind of health rate and the rate expected for it, as a fraction and not in percent.
struct KvCase
{
    int type;
    double rate;
};

TEST_F(ConstantsTest, HealthRatesByKind)
{
    // The average extra rate of 2.5 is added before halving: (14.6 + 2.5) / 2 / 100 = 0.0855.
    // KV_SATZ_RENTE is the one kind that is not halved, giving 0.171, and the two VP kinds start
    // from the reduced 14, giving 0.0825.
    const KvCase cases[] = {{Constants::KV_SATZ_AKTIV, (14.6 + 2.5) / 2 / 100},
                            {Constants::KV_SATZ_AKTIV_VP, (14 + 2.5) / 2 / 100},
                            {Constants::KV_SATZ_RENTE, (14.6 + 2.5) / 100},
                            {Constants::KV_SATZ_RENTE_VP, (14 + 2.5) / 2 / 100}};
    for (const KvCase& c : cases) {
        EXPECT_DOUBLE_EQ(Constants::getKvSatz(c.type), c.rate) << c.type;
    }
    // An unknown kind is a mistake of the caller and not of the configuration, so it must not
    // surface as a ConfigError. Handlers are tried in order, hence the more specific one stands
    // first.
    for (int unknown : {-1, 4}) {
        try {
            Constants::getKvSatz(unknown);
            ADD_FAILURE() << unknown;
        } catch (const ConfigError&) {
            ADD_FAILURE() << "not a configuration error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unknown KV Satz Type");
        }
    }
}

TEST_F(ConstantsTest, AnnuityFactorsClampTheAge)
{
    // Ages beyond an end of the table take the value at that end instead of failing: 19 reads like
    // 20, and 70 like 67.
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2004(19), 75.9);
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2004(20), 75.9);
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2004(67), 7.47);
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2004(70), 7.47);
    // The second table has its own ends and values: here 65 and 66 already share one factor, so
    // the limits of the two functions must not be merged.
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2002(18), 106.956);
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2002(65), 7.788);
    EXPECT_DOUBLE_EQ(Constants::getVerrentungsfaktorVO2002(66), 7.788);
}

} // namespace
