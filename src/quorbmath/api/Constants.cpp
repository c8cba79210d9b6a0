/*
 * Turns four JSON texts into the static fields of Constants and stops the load at the first value
 * that is missing, unknown or unreadable. init parses the sections first; a SectionReader then
 * merges the global and company constants, readScalars and readTables store them, and checkRanges
 * looks for gaps in what was stored. Prices and yearly rates stay JSON objects and are only
 * checked. RuleTables::resolve runs last, and `initialized` turns true after it. Broken rules are
 * reported through fail, which throws ConfigError. The getters at the end compute from the stored
 * fields and load nothing themselves.
 */
#include "quorbmath/api/Constants.h"

#include "quorbmath/api/RuleTables.h"

#include "quorbmath/errors/ConfigError.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

// init parses the sections in this order, so when several are broken the first one listed here is
// reported.
const QStringList Constants::SECTIONS = {KEY_CONSTANTS_GLOBAL, KEY_CONSTANTS_COMPANY, KEY_EXPENSES,
                                         KEY_STATISTICS};

namespace {

// Pairs a JSON key with the address of the static double it fills, so that reading a scalar and
// accepting its name work from one list.
struct NumberKey
{
    const char* key;
    double* field;
};

// The 38 scalar keys in load order, with the field each one fills.
const std::vector<NumberKey>& constantNumberKeys()
{
    // A row here makes a scalar known, required and read, all at once. A key without a row is
    // rejected by checkKnownItems when a section carries it. The vector is built on the first call
    // and shared by later ones.
    static const std::vector<NumberKey> keys = {
        {"EINKOMMENSTREND", &Constants::einkommenstrend},
        {"PV_SATZ", &Constants::pv_satz},
        {"ARBEITNEHMER_PAUSCHBETRAG", &Constants::arbeitnehmen_pauschbetrag},
        {"ARBEITNEHMER_PAUSCHBETRAG_RENTNER", &Constants::arbeitnehmen_pauschbetrag_rentner},
        {"RV_BBG", &Constants::rv_bbg},
        {"RV_BBG_LASTYEAR", &Constants::rv_bbg_lastyear},
        {"KNAPPSCHAFT_BBG", &Constants::knappschaft_bbg},
        {"AKTUELLER_RENTENWERT", &Constants::aktueller_rentenwert},
        {"RV_SATZ", &Constants::rv_satz},
        {"AV_SATZ", &Constants::av_satz},
        {"KV_BBG", &Constants::kv_bbg},
        {"AV_BBG", &Constants::av_bbg},
        {"HOECHSTBETRAG_KV_PV_VP_KLASSE3", &Constants::hoechstbetrag_kv_pv_vp_klasse3},
        {"HOECHSTBETRAG_KV_PV_VP_ALLGEMEIN", &Constants::hoechstbetrag_kv_pv_vp_allgemein},
        {"SAP_PAUSCHBETRAG", &Constants::sap_pauschbetrag},
        {"KINDERLOSZUSCHLAG_PV", &Constants::kinderloszuschlag_pv},
        {"KV_ZUSATZ_DURCHSCHNITT", &Constants::kv_zusatz_durchschnitt},
        {"KV_SATZ_DURCHSCHNITT", &Constants::kv_satz_durchschnitt},
        {"KV_SATZ_ERMAESSIGT", &Constants::kv_satz_ermaessigt},
        {"SOLI_UNTERGRENZE", &Constants::soli_untergrenze},
        {"SOLI_SATZ", &Constants::soli_satz},
        {"SOLI_GESETZ_ZUSCHLAGSSATZ", &Constants::soli_gesetz_zuschlagssatz},
        {"KIRCHE_BAYERN_BW", &Constants::kirche_bayers_bw},
        {"KIRCHE_SONSTIGE_BL", &Constants::kirche_sonstige_bl},
        {"WERBEKOSTENPAUSCHALE", &Constants::werbekostenpauschale},
        {"ZINSSATZ_UMRECHNUNG_KAP_IN_RENTE", &Constants::zinssatz_umrechnung_kap_in_rente},
        {"MAX_VFB_YEAR", &Constants::max_vfb_year},
        {"ZINSFAKTOR_KAPITALWANDLUNG", &Constants::zinsfaktor_kapitalwandlung},
        {"MINIMAL_DC_NORMAL", &Constants::minimal_dc_normal},
        {"MAXIMAL_DC_NORMAL", &Constants::maximal_dc_normal},
        {"STEPSIZE_DC_NORMAL", &Constants::stepsize_dc_normal},
        {"MINIMAL_DC_KAPITALWANDLUNG", &Constants::minimal_dc_kapitalwandlung},
        {"MAXIMAL_DC_KAPITALWANDLUNG", &Constants::maximal_dc_kapitalwandlung},
        {"STEPSIZE_DC_KAPITALWANDLUNG", &Constants::stepsize_dc_kapitalwandlung},
        {"UNTER_BBG_FAKTOR_VL_12_1989", &Constants::unter_bbg_faktor_vl_12_1989},
        {"UEBER_BBG_FAKTOR_VL_12_1989", &Constants::ueber_bbg_faktor_vl_12_1989},
        {"MAX_CHILD_AGE", &Constants::max_child_age},
        {"BEZUGSGROESSE", &Constants::bezugsgroesse},
    };
    return keys;
}

// These lists are filled during static initialization, so init must not be called from the static
// initializer of another source file, where they may still be empty.
const QStringList CONSTANT_STRING_KEYS = {"VO2003", "BILANZSTICHTAG", "STICHTAG1986"};
const QStringList CONSTANT_DATE_KEYS = {"BILANZSTICHTAG", "STICHTAG1986"};
// The order matters: readTables pairs these names by position with its array of target fields. A
// name added, removed or moved here needs the same change there, or numbers land in the wrong
// table.
const QStringList CONSTANT_FIELD_KEYS = {"NVGD",
                                         "VO2004_VERRENTUNGSFAKTOR",
                                         "NACHVERZINSUNGSFAKTOR",
                                         "HOECHSTGRENZEN_DIENSTJAHRE",
                                         "RUHEGELD_PROZENTSATZ",
                                         "BEGRENZUNGS_EINKOMMEN",
                                         "ABSCHLAG63",
                                         "VERSTEUERUNG",
                                         "VO2002_VERRENTUNGSFAKTOR",
                                         "UMWERTUNGSFAKTOR"};
// Tables that are not plain number tables. readTables names each of them again, so a new one needs
// an entry here as well, or checkKnownItems turns its key away.
const QStringList SPECIAL_FIELDS_KEYS = {"ALTERSGRENZEN_SB",        "STEUERPOLYNOM",
                                         "BESOND_LANG_VERSICHERT",  "ALTERSENTLASTUNGSBETRAG",
                                         "ALTERSGRENZEN",           "VERSORGUNGSFREIBETRAG"};
// The labels an entry must carry, each with a number. SectionReader::record copies only the labels
// of the list it is given, so an additional label in the JSON is dropped without an error.
const QStringList STRPLYNM_ENTRY_KEYS = {"GRENZWERT", "Z1", "Z2", "Z3"};
const QStringList ALTRSGRNZN_SB_ENTRY_KEYS = {"GRENZE_JAHRE", "GRENZE_MONATE", "GRENZE_FRUEH_JAHR",
                                              "GRENZE_FRUEH_MONAT", "ABSCHLAG_PROZ"};
const QStringList ALTRSGRNZN_ENTRY_KEYS = {"GRENZE_JAHRE", "GRENZE_MONATE"};
const QStringList BSD_LNG_VRSCHRT_ENTRY_KEYS = {"ALTER", "MONAT"};
const QStringList ALTRSENTLSTNGSBTRG_ENTRY_KEYS = {"ALTERSENTLASTUNGSBETRAG", "HOECHSTBETRAG"};
const QStringList VRSRGNG_FRBTRG_ENTRY_KEYS = {"VERSORGUNGSFREIBETRAG", "HOECHSTBETRAG", "ZUSCHLAG"};
// "Additional" is not a price category, though STATISTICS_KEYS has it: a yearly rate is required
// for it, a price is not.
const QStringList EXPENSE_KEYS = {"Transport", "Family", "Pet", "Housing", "Vacation"};
const QStringList TRANSPORT_KEYS = {"walking",  "bicycle",   "bus",      "motorcycle",
                                    "smallCar", "mediumCar", "luxuryCar"};
// Used on two levels: as the option keys under Family, and as the first-level keys under Housing
// and Vacation, which hold a set of prices for each family.
const QStringList FAMILY_KEYS = {"twoAdultsNoChildren",   "twoAdultsOneChild",     "twoAdultsTwoChildren",
                                 "twoAdultsThreeChildren", "twoAdultsFourChildren", "twoAdultsFiveChildren",
                                 "oneAdultNoChildren",    "oneAdultOneChild",      "oneAdultTwoChildren",
                                 "oneAdultThreeChildren", "oneAdultFourChildren",  "oneAdultFiveChildren"};
const QStringList PET_KEYS = {"none", "hamster", "cat", "dog"};
const QStringList HOUSING_KEYS = {"rentalFlat",  "ownFlat",     "rentalTownhouse",
                                  "ownTownhouse", "rentalHouse", "ownHouse"};
const QStringList VACATION_KEYS = {"none", "camping", "hotel", "cruise"};
const QStringList STATISTICS_KEYS = {"Transport", "Family", "Pet", "Housing", "Vacation", "Additional"};

// Puts args[i] in place of "{i}". "Missing mandatory value for {0}: {1}" with ALTERSGRENZEN and
// 1953 becomes "Missing mandatory value for ALTERSGRENZEN: 1953".
QString format(QString tpl, const QStringList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        tpl.replace(QStringLiteral("{%1}").arg(i), args.at(i));
    }
    return tpl;
}

// Being noreturn, it lets callers go straight on after a failed check, with no branch for a value
// they could not read. Templates are read as Latin-1.
[[noreturn]] void fail(const char* tpl, const QStringList& args)
{
    throw ConfigError(format(QString::fromLatin1(tpl), args));
}

// Renders a rejected value for an error message. Arrays and objects become compact JSON, so that
// the message stays on one line.
QString valueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        return QStringLiteral("undefined");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return FormatHelper::numberToText(value.toDouble());
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

// A JSON number, or a text that holds a decimal number.
bool readNumber(const QJsonValue& value, double& result)
{
    if (value.isDouble()) {
        result = value.toDouble();
        return true;
    }
    // A blank text is turned away before the decimal reader sees it, so an empty entry counts as
    // unreadable whatever that reader makes of it.
    return value.isString() && !value.toString().trimmed().isEmpty()
           && FormatHelper::readDecimal(value.toString(), result);
}

// Used for table keys, which JSON can only hold as text. `result` is left untouched when the text
// does not match.
bool readWholeNumber(const QString& text, int& result)
{
    // Nine digits at most keep the value within a 32-bit int: 999999999 fits, while a tenth digit
    // could overflow toInt. "1953" and "-5" pass; "19.5" and " 7" do not.
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,9}$"));
    if (!whole.match(text).hasMatch()) {
        return false;
    }
    result = text.toInt();
    return true;
}

// Each section is a JSON text inside the outer object, not a nested object. A missing section
// throws ConfigError, an unparsable one std::runtime_error, so callers can meet two kinds of
// exception.
QJsonObject parseSection(const QJsonObject& jsondata, const QString& key)
{
    if (!jsondata.contains(key)) {
        fail("Missing section: '{0}'", {key});
    }
    QJsonParseError error;
    // A value that is not a string turns into an empty text here, which then fails as invalid
    // JSON.
    const QJsonDocument doc = QJsonDocument::fromJson(jsondata.value(key).toString().toUtf8(), &error);
    // A text such as "[1, 2]" parses without error but is refused as well, since the readers look
    // values up by key.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        throw std::runtime_error(
            QStringLiteral("Invalid JSON in section %1: %2").arg(key, error.errorString()).toStdString());
    }
    return doc.object();
}

// Reads the two constants sections with the company section's precedence.
class SectionReader
{
public:
    SectionReader(QJsonObject global, QJsonObject company)
        : _global(std::move(global))
        , _company(std::move(company))
    {
    }

    // Presence decides, not content: a company key set to null still hides the global one, and the
    // typed reader then fails on it. With PV_SATZ 3 in global and 4 in company, the result is 4. A
    // key found in neither section gives Undefined.
    QJsonValue lookup(const QString& key) const
    {
        return _company.contains(key) ? _company.value(key) : _global.value(key);
    }

    // There is no fallback value: a scalar missing from both sections ends the load here, because
    // Undefined is no number.
    double number(const QString& key) const
    {
        double result = 0;
        if (!readNumber(lookup(key), result)) {
            fail("Could not understand value for {0} in constants json", {key});
        }
        return result;
    }

    QString string(const QString& key) const
    {
        const QJsonValue value = lookup(key);
        // Checked before the conversion, so that an absent text is reported by its key and does
        // not reach parseString.
        if (value.isUndefined() || value.isNull()) {
            fail("Could not understand value for {0} in constants json", {key});
        }
        return FormatHelper::parseString(value);
    }

    // Reads an object such as {"20": 4.5, "21": 4.6} into a map from int to double. A single
    // unreadable key or value rejects the whole load. An empty object passes here; for most tables
    // checkRange catches it later.
    Constants::NumberTable numberField(const QString& key) const
    {
        const QJsonObject table = tableObject(key);
        Constants::NumberTable result;
        for (auto it = table.begin(); it != table.end(); ++it) {
            const int entryKey = entryNumber(it.key(), key);
            double value = 0;
            if (!readNumber(it.value(), value)) {
                fail("Not numeric: '{0}' in {1}", {valueText(it.value()), key});
            }
            // Keys that differ as text can mean the same number, as "07" and "7" do; the one
            // iterated later replaces the other.
            result[entryKey] = value;
        }
        return result;
    }

    // Like numberField, but each key leads to a small record that holds exactly the given labels,
    // so later code may look up a listed label without testing for it.
    Constants::RecordTable field2d(const QString& key, const QStringList& labels) const
    {
        const QJsonObject table = tableObject(key);
        Constants::RecordTable result;
        for (auto it = table.begin(); it != table.end(); ++it) {
            result[entryNumber(it.key(), key)] = record(it.value(), key, labels);
        }
        return result;
    }

    // Reads the tax zones from an array, where order carries meaning, unlike the tables keyed by
    // number. Both the number of zones and their ascending limits are enforced, so code that walks
    // the zones can rely on them.
    std::vector<Constants::SteuerpolynomEntry> steuerpolynom(const QString& key) const
    {
        const QJsonValue value = lookup(key);
        if (!value.isArray()) {
            fail("Key not found or bad type: '{0}'", {key});
        }
        const QJsonArray list = value.toArray();
        if (list.size() != Constants::STRPLYNM_LENGTH) {
            fail("Bad length for: '{0}'", {key});
        }
        std::vector<Constants::SteuerpolynomEntry> result;
        double previous = 0;
        for (const QJsonValue& entryValue : list) {
            const Constants::Record entry = record(entryValue, key, STRPLYNM_ENTRY_KEYS);
            const double grenzwert = entry.at(Constants::KEY_GRENZWERT);
            // Starting from 0, this also rejects a negative first limit. Equal neighbours pass.
            // Limits 0, 12000, 11000 fail at the third entry, because 11000 is below 12000.
            if (grenzwert < previous) {
                fail("Unsorted Entry: {0} in {1}", {FormatHelper::numberToText(grenzwert), key});
            }
            previous = grenzwert;
            // at() cannot throw here: record has already filled the four labels of
            // STRPLYNM_ENTRY_KEYS, which are the same texts as these constants.
            result.push_back({grenzwert, entry.at(Constants::KEY_Z1), entry.at(Constants::KEY_Z2),
                              entry.at(Constants::KEY_Z3)});
        }
        return result;
    }

private:
    // The table comes whole from one section: a company table replaces the global one and is not
    // merged with it entry by entry, so it must bring the mandatory keys itself.
    QJsonObject tableObject(const QString& key) const
    {
        const QJsonValue value = lookup(key);
        if (!value.isObject()) {
            fail("Key not found or bad type: '{0}'", {key});
        }
        return value.toObject();
    }

    static int entryNumber(const QString& name, const QString& key)
    {
        int result = 0;
        if (!readWholeNumber(name, result)) {
            fail("Not numeric: '{0}' in {1}", {name, key});
        }
        return result;
    }

    static Constants::Record record(const QJsonValue& entryValue, const QString& key, const QStringList& labels)
    {
        const QJsonObject entry = entryValue.toObject();
        Constants::Record result;
        for (const QString& label : labels) {
            // An entry that is no object is treated as if its labels were missing, so it fails on
            // the first one with a message such as "Not numeric: 'undefined' in
            // ALTERSGRENZEN:GRENZE_JAHRE".
            const QJsonValue value = entryValue.isObject() ? entry.value(label) : QJsonValue(QJsonValue::Undefined);
            double number = 0;
            if (!readNumber(value, number)) {
                fail("Not numeric: '{0}' in {1}:{2}", {valueText(value), key, label});
            }
            result[label] = number;
        }
        return result;
    }

    QJsonObject _global;
    QJsonObject _company;
};

// Must accept the name of everything readScalars and readTables ask for; a name left out here
// could not be configured at all.
bool isKnownConstantKey(const QString& name)
{
    for (const NumberKey& key : constantNumberKeys()) {
        if (name == QLatin1String(key.key)) {
            return true;
        }
    }
    return CONSTANT_STRING_KEYS.contains(name) || CONSTANT_DATE_KEYS.contains(name)
           || CONSTANT_FIELD_KEYS.contains(name) || SPECIAL_FIELDS_KEYS.contains(name);
}

// Catches misspelt keys. Without it, a misspelt company key would be ignored and the global value
// used in its place, with no sign that the override had no effect.
void checkKnownItems(const QJsonObject& section, const QString& sectionKey)
{
    for (auto it = section.begin(); it != section.end(); ++it) {
        if (!isKnownConstantKey(it.key())) {
            fail("Unknown item: '{0}' in {1}", {it.key(), sectionKey});
        }
    }
}

// Month/day/year as in "03/31/1986"; anything else leaves the date cleared.
DumbDate readDate(const QString& text)
{
    static const QRegularExpression mdy(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    DumbDate date;
    const QRegularExpressionMatch match = mdy.match(text.trimmed());
    if (match.hasMatch()) {
        // The captures are month, day, year, while QDate takes year, month, day: "03/31/1986"
        // gives QDate(1986, 3, 31).
        date.setByDate(QDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt()));
    }
    if (!date.valid()) {
        fail("Unable to understand date: '{0}'", {date.toString()});
    }
    return date;
}

// Works for number and record tables alike, since it only looks for keys. Both ends are included:
// 1953 to 1964 demands twelve keys. Keys outside the range are allowed and stay in the table.
template<typename Table>
void checkRange(const Table& table, const QString& key, int from, int to)
{
    for (int k = from; k <= to; ++k) {
        if (table.find(k) == table.end()) {
            fail("Missing mandatory value for {0}: {1}", {key, QString::number(k)});
        }
    }
}

// Prices and rates are kept as parsed and read as JSON numbers, so the
// checks insist on JSON numbers.
void checkExpenses(const QJsonObject& expenses)
{
    for (const QString& type : EXPENSE_KEYS) {
        if (!expenses.contains(type)) {
            fail("Missing Expense Type: {0}", {type});
        }
    }
    // toObject gives an empty object for a value of another type, so a malformed category fails
    // below at its first option and needs no test of its own.
    const QJsonObject transport = expenses.value(Constants::KEY_TRANSPORT).toObject();
    for (const QString& option : TRANSPORT_KEYS) {
        if (!transport.value(option).isDouble()) {
            fail("Missing Transport Expense Option: {0}", {option});
        }
    }
    const QJsonObject family = expenses.value(Constants::KEY_FAMILY).toObject();
    const QJsonObject housing = expenses.value(Constants::KEY_HOUSING).toObject();
    const QJsonObject vacation = expenses.value(Constants::KEY_VACATION).toObject();
    for (const QString& familyKey : FAMILY_KEYS) {
        if (!family.value(familyKey).isDouble()) {
            fail("Missing Family Expense Option: {0}", {familyKey});
        }
        // A family key missing as a whole gets its own message; otherwise it would show up as the
        // first housing option missing for that family. Vacation is handled the same way.
        if (!housing.contains(familyKey)) {
            fail("Missing Housing Expense Type: {0}", {familyKey});
        }
        const QJsonObject housingPrices = housing.value(familyKey).toObject();
        for (const QString& option : HOUSING_KEYS) {
            if (!housingPrices.value(option).isDouble()) {
                fail("Missing Housing Expense Option: {0} for {1}", {option, familyKey});
            }
        }
        if (!vacation.contains(familyKey)) {
            fail("Missing Vacation Expense Type: {0}", {familyKey});
        }
        const QJsonObject vacationPrices = vacation.value(familyKey).toObject();
        for (const QString& option : VACATION_KEYS) {
            if (!vacationPrices.value(option).isDouble()) {
                fail("Missing Vacation Expense Option: {0} for {1}", {option, familyKey});
            }
        }
    }
    const QJsonObject pet = expenses.value(Constants::KEY_PET).toObject();
    for (const QString& option : PET_KEYS) {
        if (!pet.value(option).isDouble()) {
            fail("Missing Pet Expense Option: {0}", {option});
        }
    }
}

void checkStatistics(const QJsonObject& statistics)
{
    for (const QString& category : STATISTICS_KEYS) {
        if (!statistics.contains(category)) {
            fail("Missing Statistics Type: {0}", {category});
        }
        const QJsonObject rates = statistics.value(category).toObject();
        // Both years are included, so each category needs 58 numbers, from 2023 to 2080. Raising
        // the last year means extending the rates of all six categories.
        for (int year = Constants::STATISTICS_MIN_YEAR; year <= Constants::STATISTICS_MAX_YEAR; ++year) {
            if (!rates.value(QString::number(year)).isDouble()) {
                fail("Missing mandatory statistics value for {0}: {1}", {category, QString::number(year)});
            }
        }
    }
}

// Stores the scalars, the one text and the two reference dates. Each value goes into its static
// field as soon as it is read, so a failure midway leaves a mix of new and old values.
void readScalars(const SectionReader& reader)
{
    for (const NumberKey& key : constantNumberKeys()) {
        *key.field = reader.number(QString::fromLatin1(key.key));
    }
    Constants::vo2003 = reader.string(QStringLiteral("VO2003"));
    const QString bilanzText = reader.string(QStringLiteral("BILANZSTICHTAG"));
    const QString stichtagText = reader.string(QStringLiteral("STICHTAG1986"));
    // The balance-sheet date names month and day only; the year of today
    // completes it at every read.
    const DumbDate bilanz = readDate(bilanzText + QString::number(Today::today().year));
    Constants::bilanzstichtag_month = bilanz.month;
    Constants::bilanzstichtag_day = bilanz.day;
    Constants::stichtag1986 = readDate(stichtagText);
}

void readTables(const SectionReader& reader)
{
    // Targets for CONSTANT_FIELD_KEYS, in the same order and of the same length. The loop below
    // runs over the key list, so a key without a target here would read past the end of this
    // array.
    Constants::NumberTable* const numberFields[] = {
        &Constants::nvgd,
        &Constants::vo2004_verrentungsfaktor,
        &Constants::nachverzinsungsfaktor,
        &Constants::hoechstgrenzen_dienstjahre,
        &Constants::ruhegeld_prozentsatz,
        &Constants::begrenzungseinkommen,
        &Constants::abschlag63,
        &Constants::versteuerung,
        &Constants::vo2002_verrentungsfaktor,
        &Constants::umwertungsfaktor,
    };
    for (qsizetype i = 0; i < CONSTANT_FIELD_KEYS.size(); ++i) {
        *numberFields[i] = reader.numberField(CONSTANT_FIELD_KEYS.at(i));
    }
    // These tables differ in shape or labels, so each is read by name with its own label list.
    // Assigning replaces the former table, which ends references that nearestEntry gave out into
    // it.
    Constants::steuerpolynom = reader.steuerpolynom(QStringLiteral("STEUERPOLYNOM"));
    Constants::altersgrenzen_sb = reader.field2d(QStringLiteral("ALTERSGRENZEN_SB"), ALTRSGRNZN_SB_ENTRY_KEYS);
    Constants::besond_lang_versichert =
        reader.field2d(QStringLiteral("BESOND_LANG_VERSICHERT"), BSD_LNG_VRSCHRT_ENTRY_KEYS);
    Constants::altersentlastungsbetrag =
        reader.field2d(QStringLiteral("ALTERSENTLASTUNGSBETRAG"), ALTRSENTLSTNGSBTRG_ENTRY_KEYS);
    Constants::altersgrenzen = reader.field2d(QStringLiteral("ALTERSGRENZEN"), ALTRSGRNZN_ENTRY_KEYS);
    Constants::versorgungsfreibetrag =
        reader.field2d(QStringLiteral("VERSORGUNGSFREIBETRAG"), VRSRGNG_FRBTRG_ENTRY_KEYS);
}

// Looks at the static tables, not at the JSON, so it has to run after readTables. nvgd, abschlag63
// and versteuerung have no mandatory keys and may even be empty.
void checkRanges()
{
    checkRange(Constants::vo2004_verrentungsfaktor, "VO2004_VERRENTUNGSFAKTOR",
               Constants::VO2004_VERRENTUNGSFAKTOR_XMIN, Constants::VO2004_VERRENTUNGSFAKTOR_XMAX);
    checkRange(Constants::vo2002_verrentungsfaktor, "VO2002_VERRENTUNGSFAKTOR",
               Constants::VO2002_VERRENTUNGSFAKTOR_XMIN, Constants::VO2002_VERRENTUNGSFAKTOR_XMAX);
    checkRange(Constants::nachverzinsungsfaktor, "NACHVERZINSUNGSFAKTOR", Constants::NACHVERZINSUNGSFAKTOR_XMIN,
               Constants::NACHVERZINSUNGSFAKTOR_XMAX);
    checkRange(Constants::hoechstgrenzen_dienstjahre, "HOECHSTGRENZEN_DIENSTJAHRE",
               Constants::HOECHSTGRENZEN_DIENSTJAHRE_XMIN, Constants::HOECHSTGRENZEN_DIENSTJAHRE_XMAX);
    // Shares the limits of hoechstgrenzen_dienstjahre: a change to that range applies to both
    // tables.
    checkRange(Constants::ruhegeld_prozentsatz, "RUHEGELD_PROZENTSATZ", Constants::HOECHSTGRENZEN_DIENSTJAHRE_XMIN,
               Constants::HOECHSTGRENZEN_DIENSTJAHRE_XMAX);
    checkRange(Constants::begrenzungseinkommen, "BEGRENZUNGS_EINKOMMEN", Constants::BEGRENZUNGS_EINKOMMEN_XMIN,
               Constants::BEGRENZUNGS_EINKOMMEN_XMAX);
    checkRange(Constants::umwertungsfaktor, "UMWERTUNGSFAKTOR", Constants::UMWERTUNGSFAKTOR_XMIN,
               Constants::UMWERTUNGSFAKTOR_XMAX);
    // Both age-limit tables are held to the same range, so they cover the same twelve keys.
    checkRange(Constants::altersgrenzen_sb, "ALTERSGRENZEN_SB", Constants::ALTERSGRENZEN_XMIN,
               Constants::ALTERSGRENZEN_XMAX);
    checkRange(Constants::altersgrenzen, "ALTERSGRENZEN", Constants::ALTERSGRENZEN_XMIN,
               Constants::ALTERSGRENZEN_XMAX);
    checkRange(Constants::besond_lang_versichert, "BESOND_LANG_VERSICHERT", Constants::BESOND_LANG_VERSICHERT_XMIN,
               Constants::BESOND_LANG_VERSICHERT_XMAX);
    checkRange(Constants::altersentlastungsbetrag, "ALTERSENTLASTUNGSBETRAG",
               Constants::ALTERSENTLASTUNGSBETRAG_XMIN, Constants::ALTERSENTLASTUNGSBETRAG_XMAX);
    checkRange(Constants::versorgungsfreibetrag, "VERSORGUNGSFREIBETRAG", Constants::VERSORGUNGSFREIBETRAG_XMIN,
               Constants::VERSORGUNGSFREIBETRAG_XMAX);
}

} // namespace

// The texts are inserted as JSON strings and not as objects, because parseSection expects to parse
// them itself. This way the built-in values pass the same checks as any others given to init.
void Constants::loadDefaults()
{
    QJsonObject jsondata;
    jsondata.insert(KEY_CONSTANTS_GLOBAL, DEFAULT_GLOBAL);
    jsondata.insert(KEY_CONSTANTS_COMPANY, DEFAULT_COMPANY);
    jsondata.insert(KEY_EXPENSES, DEFAULT_EXPENSES);
    jsondata.insert(KEY_STATISTICS, DEFAULT_STATISTICS);
    init(jsondata);
}

// The order of steps carries the guarantees: parse, check names, read, check ranges, resolve, then
// mark as ready. There is no locking, and shared static fields are rewritten, so nothing else may
// read them meanwhile.
void Constants::init(const QJsonObject& jsondata)
{
    // Cleared first, so that an exception from any later step leaves the flag false, even when an
    // earlier load had succeeded and some fields already hold new values.
    initialized = false;
    std::map<QString, QJsonObject> sections;
    // All four are parsed before the first field is written, so a section that is missing or no
    // valid JSON leaves the former values in place.
    for (const QString& key : SECTIONS) {
        sections[key] = parseSection(jsondata, key);
    }
    checkKnownItems(sections[KEY_CONSTANTS_GLOBAL], KEY_CONSTANTS_GLOBAL);
    checkKnownItems(sections[KEY_CONSTANTS_COMPANY], KEY_CONSTANTS_COMPANY);

    const SectionReader reader(sections[KEY_CONSTANTS_GLOBAL], sections[KEY_CONSTANTS_COMPANY]);
    readScalars(reader);
    readTables(reader);
    checkRanges();

    expenses = sections[KEY_EXPENSES];
    checkExpenses(expenses);
    statistics = sections[KEY_STATISTICS];
    checkStatistics(statistics);
    // Runs only after the checks have passed, so it can count on the mandatory keys being there.
    RuleTables::resolve();
    initialized = true;
}

// Built anew on each call from the stored month and day: with 12 and 31, a call in 2025 gives 31
// December 2025 and one in 2026 gives 31 December 2026. Before a load, month and day are 0.
DumbDate Constants::bilanzstichtag()
{
    return DumbDate(Today::today().year, bilanzstichtag_month, bilanzstichtag_day);
}

// The stored rates are percentages, hence the division by 100. The division by 2 takes half of the
// combined rate; KV_SATZ_RENTE alone gets the full one.
double Constants::getKvSatz(int type)
{
    switch (type) {
    case KV_SATZ_AKTIV:
        // With an average rate of 14.6 and an additional rate of 1.6, this gives 16.2 / 2 / 100 =
        // 0.081, and KV_SATZ_RENTE gives 0.162.
        return (kv_satz_durchschnitt + kv_zusatz_durchschnitt) / 2 / 100;
    case KV_SATZ_AKTIV_VP:
    case KV_SATZ_RENTE_VP:
        // Both VP kinds start from the reduced rate: 14.0 and 1.6 give 0.078.
        return (kv_satz_ermaessigt + kv_zusatz_durchschnitt) / 2 / 100;
    case KV_SATZ_RENTE:
        return (kv_satz_durchschnitt + kv_zusatz_durchschnitt) / 100;
    default:
        throw std::runtime_error("Unknown KV Satz Type");
    }
}

// Reads the table held by RuleTables instead of searching vo2004_verrentungsfaktor; the VO2002
// variant does the same.
double Constants::getVerrentungsfaktorVO2004(int alter)
{
    return RuleTables::current().vo2004Verrentungsfaktor.at(alter);
}

double Constants::getVerrentungsfaktorVO2002(int alter)
{
    return RuleTables::current().vo2002Verrentungsfaktor.at(alter);
}

double Constants::nvgdForYear(int year)
{
    // Needed before std::prev, which is undefined on the end of an empty map.
    if (nvgd.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto last = std::prev(nvgd.end());
    if (year > last->first) {
        // einkommenstrend is used as a yearly factor, not as a percentage. If the table ends in
        // 2020 with 40000 and the factor is 1.02, then 2022 gives 40000 * 1.02 * 1.02 = 41616.
        return last->second * std::pow(einkommenstrend, year - last->first);
    }
    // The last year itself also comes here and finds its own entry, as does a year in a gap of the
    // table, which takes its nearest neighbour.
    return nearestEntry(nvgd, year);
}

// NaN marks the empty table, and it compares unequal even to itself, so callers have to test it
// with std::isnan.
double Constants::nearestEntry(const NumberTable& table, int key)
{
    const auto it = IndexedTable<double>::nearest(table, key);
    return it == table.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

// Returns a reference into the table, not a copy; it stays valid only while that entry exists, so
// it should not be kept across another init.
const Constants::Record& Constants::nearestEntry(const RecordTable& table, int key)
{
    // Static, so that the reference to the empty record outlives the call. Calling at() on that
    // record throws, since it holds no labels.
    static const Record none;
    const auto it = IndexedTable<double>::nearest(table, key);
    return it == table.end() ? none : it->second;
}
