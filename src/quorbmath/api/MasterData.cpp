/*
 * Turns the raw employee record into typed fields, refuses records with impossible values, and
 * derives ages, pension start dates, rates and service years from them. Reading happens once, in
 * the constructor, in an order where later steps use fields set by earlier ones, and the range
 * checks close it. The derived values are worked out on each call from the birthday, the plan
 * entry date and the tables in Constants, which must be loaded before a record is built. Most
 * start dates go through startAtAge, which turns an age into the first day of a month.
 */
#include "quorbmath/api/MasterData.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/errors/RecordError.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

const QString DEFAULT_CLAIM_NAME = QStringLiteral("Weitere betriebliche Rente");

// Callers compare the year with the table's bounds first, so this does no range check of its own.
int entryInt(const Constants::RecordTable& table, int key, const QString& label)
{
    return FormatHelper::cutToInt(table.at(key).at(label));
}

QStringList helpKeys(const QString& name)
{
    return {QStringLiteral("dcHelpDc%1Income").arg(name), QStringLiteral("dcHelpDc%1Slider").arg(name),
            QStringLiteral("dcHelpDc%1Notice").arg(name)};
}

[[noreturn]] void refuse(QStringView key, const char* rule)
{
    // The message names the key and the broken rule but leaves out the value, so personal data
    // from the record does not end up in it.
    throw RecordError("Employee record refused: " + key.toString().toStdString() + " " + rule);
}

// The number reader, except that a text which is no number ("NaN",
// "dreitausend", "0x1000") is refused instead of giving the default: the
// record meant a number there and no one can tell which.
double readNumber(const QJsonObject& rawData, QStringView key, double defaultValue)
{
    const QJsonValue value = rawData.value(key);
    double ignored = 0;
    // Only texts are tested here. A missing key or another JSON type goes straight on to
    // parseNumber with the default.
    if (value.isString() && !FormatHelper::readDecimal(value.toString(), ignored)) {
        refuse(key, "is no number");
    }
    return FormatHelper::parseNumber(value, defaultValue);
}

void refuseBirthBefore1900(QStringView key, const DumbDate& birth)
{
    // A date that is not valid passes, because its year says nothing about a birth.
    if (birth.valid() && birth.year < MasterData::EARLIEST_BIRTH_YEAR) {
        refuse(key, "lies before 1900");
    }
}

} // namespace

// The order matters: the partner's sex defaults to the inverse of _sex, the retirement age needs
// the birthday, and the partner's age needs both the birthday and the family status. Each step
// that refuses throws, so no half-read object reaches the caller.
MasterData::MasterData(const QJsonObject& rawData)
{
    _firstName = FormatHelper::parseString(rawData.value(u"FirstName"));
    _lastName = FormatHelper::parseString(rawData.value(u"LastName"));
    _sex = FormatHelper::parseSex(rawData.value(u"Sex"), QStringLiteral("w"));
    const QJsonValue bearer = rawData.value(u"PensionInsuranceBearer");
    _isKnappschaftsversichert = bearer.isString() && bearer.toString() == u"Knappschaft";
    readRuleset(rawData);
    _birthday = FormatHelper::parseGermanDate(rawData.value(u"DateOfBirth"), DumbDate(1999, 1, 1));
    readChildren(rawData);
    readRegelrentenalter();
    _familyStatus = FormatHelper::cutToInt(readNumber(rawData, u"FamilyStatus", 0));
    readMarriagePartnerAge(rawData);
    _marriagePartnerSex = FormatHelper::parseSex(rawData.value(u"mpSex"), FormatHelper::inverseSex(_sex));
    readRemainingMembers(rawData);
    // Runs last because it looks at the fields, not at the raw record, and so needs all of them
    // filled.
    refuseImpossibleValues();
}

void MasterData::refuseImpossibleValues() const
{
    if (_birthday.isLaterThan(Today::today())) {
        refuse(u"DateOfBirth", "lies after today");
    }
    refuseBirthBefore1900(u"DateOfBirth", _birthday);
    const std::pair<QStringView, double> percentages[] = {
        {u"BSGRD", _beschaeftigungsgrad},
        {u"PPROZ", _persoenlicherProzentsatz},
    };
    for (const auto& [key, percent] : percentages) {
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too. Exactly 0 and exactly 100 pass.
        if (!(percent >= 0 && percent <= 100)) {
            refuse(key, "lies outside 0 to 100 percent");
        }
    }
    const std::pair<QStringView, double> amounts[] = {
        {u"dcBenefits", _dcBenefits},
        {u"CurDcAmount", _dcAmount},
        {u"CurPensionBenefits", _curPensionBenefits},
        {u"approxMethod", _approxMethod},
        {u"RV_EINKOMMEN", _rvPflichtigesEinkommen},
        {u"BeforeTax", _beforeTax},
        {u"GARK", _kapitalAusBisherigerWandlung},
        {u"PensBenefits", _firstClaimAmountInitial},
        {u"SecClaim1-Amount", _secClaimAmountInitial},
        {u"SecClaim2-Amount", _secClaimAmountTwoInitial},
        {u"RDEIN", _ruhegeldfaehigesEinkommen},
    };
    for (const auto& [key, amount] : amounts) {
        // Tested before the bounds because NaN is neither below 0 nor above the maximum and would
        // slip through both comparisons.
        if (!std::isfinite(amount)) {
            refuse(key, "is no finite number");
        }
        if (amount < 0) {
            refuse(key, "is negative");
        }
        if (amount > MAX_RECORD_AMOUNT) {
            refuse(key, "is above the bound of ten million euros");
        }
    }
}

// Picks the pension rules from the employee subgroup and, for the four order groups, from the plan
// name. Both fields are set together in each branch and must stay in step, since other code asks
// for one or the other.
void MasterData::readRuleset(const QJsonObject& rawData)
{
    const QString subgroup = FormatHelper::parseString(rawData.value(u"EmpSubgroup"));
    const QString dcName = FormatHelper::parseString(rawData.value(u"dcName"));
    const bool orderGroup = subgroup == u"21" || subgroup == u"31" || subgroup == u"32" || subgroup == u"33";
    // A name holding both "2004" and "ZEM" counts as VO2004, because this test comes first. An
    // order group whose name has neither falls through to NONE.
    if (orderGroup && dcName.contains(u"2004")) {
        _ruleset = Ruleset::VO2004;
        _dcRuleset = DC_VO2004;
    } else if (orderGroup && dcName.contains(u"ZEM")) {
        _ruleset = Ruleset::VO2002;
        _dcRuleset = DC_VO2002;
    } else if (subgroup == u"11") {
        _ruleset = Ruleset::ZORIZAD;
        _dcRuleset = DC_ZORIZAD;
    } else if (subgroup == u"01") {
        _ruleset = Ruleset::MANAGER;
        _dcRuleset = DC_MANAGER;
    } else {
        _ruleset = Ruleset::NONE;
        _dcRuleset = DC_NONE;
    }
    // Employee::versorgung uses this flag to choose between the capital conversion paid as a
    // pension and the onward benefits.
    isKapitalWandler = _ruleset == Ruleset::ZORIZAD || _ruleset == Ruleset::MANAGER;
}

void MasterData::readChildren(const QJsonObject& rawData)
{
    const int maxChildAge = FormatHelper::cutToInt(Constants::max_child_age);
    const QJsonArray children = rawData.value(u"Children").toArray();
    // A missing or wrongly typed list comes out of toArray empty, so the loop does nothing and the
    // employee has no children.
    for (const QJsonValue& element : children) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject child = element.toObject();
        const QJsonValue name = child.value(u"ChildFirstName");
        // Entries without a first name are skipped as blanks, including those where the name is
        // the text "null". An empty text is still a name here, and the child is kept.
        if (name.isUndefined() || name.isNull() || (name.isString() && name.toString() == u"null")) {
            continue;
        }
        ChildVO vo(child.value(u"ChildDateOfBirth"), child.value(u"ChildSex"));
        // Checked before the age filter, so a birth date before 1900 refuses the whole record and
        // is not just dropped as a grown-up child.
        refuseBirthBefore1900(u"ChildDateOfBirth", vo.dateOfBirth());
        if (vo.age() < maxChildAge) {
            _children.push_back(vo);
        }
    }
}

// The table covers the birth years from ALTERSGRENZEN_XMIN to ALTERSGRENZEN_XMAX, both included;
// older years get a flat 65 and younger ones a flat 67. These two fields feed
// regelRentenbeginnDumbDate, on which the service years and the taxed share depend.
void MasterData::readRegelrentenalter()
{
    const int year = _birthday.year;
    if (year < Constants::ALTERSGRENZEN_XMIN) {
        regelrentenalterYears = 65;
        regelrentenalterMonths = 0;
    } else if (year <= Constants::ALTERSGRENZEN_XMAX) {
        regelrentenalterYears = entryInt(Constants::altersgrenzen, year, Constants::KEY_GRENZE_JAHRE);
        regelrentenalterMonths = entryInt(Constants::altersgrenzen, year, Constants::KEY_GRENZE_MONATE);
    } else {
        regelrentenalterYears = 67;
        regelrentenalterMonths = 0;
    }
}

void MasterData::readMarriagePartnerAge(const QJsonObject& rawData)
{
    if (_familyStatus == FAMILY_STATUS_LEDIG) {
        _marriagePartnerAge = 0;
        return;
    }
    const QJsonValue birth = rawData.value(u"mpDateOfBirth");
    // The text "01.01.1900" is treated as a blank, like a missing or empty date. The partner is
    // then taken to be as old as the employee.
    const bool unknown = birth.isUndefined() || birth.isNull()
                         || (birth.isString() && (birth.toString().isEmpty() || birth.toString() == u"01.01.1900"));
    if (unknown) {
        _marriagePartnerAge = age();
        return;
    }
    const DumbDate partnerBirth = FormatHelper::parseGermanDate(birth, _birthday);
    refuseBirthBefore1900(u"mpDateOfBirth", partnerBirth);
    _marriagePartnerAge = DumbDate::diffYearsByDay(Today::today(), partnerBirth);
}

void MasterData::readRemainingMembers(const QJsonObject& rawData)
{
    // The three helpers bind the record and the fallback, so that each line below shows only key
    // and default.
    const auto number = [&rawData](const char16_t* key, double defaultValue) {
        return readNumber(rawData, QStringView(key), defaultValue);
    };
    const auto text = [&rawData](const char16_t* key, const QString& defaultValue) {
        return FormatHelper::parseString(rawData.value(QStringView(key)), defaultValue);
    };
    const auto date = [&rawData](const char16_t* key, const DumbDate& defaultValue) {
        return FormatHelper::parseGermanDate(rawData.value(QStringView(key)), defaultValue);
    };
    _dcBenefits = number(u"dcBenefits", 0);
    _dcAmount = number(u"CurDcAmount", 0);
    _curPensionBenefits = number(u"CurPensionBenefits", 0);
    _approxMethod = number(u"approxMethod", 0);
    _rvPflichtigesEinkommen = number(u"RV_EINKOMMEN", 0);
    _beforeTax = number(u"BeforeTax", 0);
    _churchTax = FormatHelper::parseBoolean(rawData.value(u"ChurchTax"), false);
    _stateChurchTax = text(u"StateChurchTax", QString());
    // A default DumbDate stands for "no date"; users of the field test valid() before they read
    // its year.
    _dateOfMarriage = date(u"DateOfMarriage", DumbDate());
    _pvBeitragsZuschlag = FormatHelper::parseBoolean(rawData.value(u"PV-Beitragszuschlag"), false);
    _kapitalAusBisherigerWandlung = number(u"GARK", 0);
    _firstClaimAmountInitial = number(u"PensBenefits", 0);
    _firstClaimName = text(u"Policy", QStringLiteral("Betriebsrente"));
    _firstClaimCode = text(u"PolicyCode", QString());
    _secClaimAmountInitial = number(u"SecClaim1-Amount", 0);
    _secClaimName = text(u"SecClaim1", DEFAULT_CLAIM_NAME);
    _secClaimAmountTwoInitial = number(u"SecClaim2-Amount", 0);
    _secClaimNameTwo = text(u"SecClaim2", DEFAULT_CLAIM_NAME);
    _ruhegeldfaehigesEinkommen = number(u"RDEIN", 0);
    _dateOfPensClaim = date(u"DateOfPensClaim", DumbDate());
    // Without an information date the figures count as being from today, so the result depends on
    // the day the record is read.
    _dateOfDcInfo = date(u"DateOfDcInfo", Today::today());
    _dateOfPensInfo = date(u"DateOfPensInfo", Today::today());
    // A missing percentage means the full 100, not 0, which refuseImpossibleValues would also let
    // through.
    _beschaeftigungsgrad = number(u"BSGRD", 100);
    _persoenlicherProzentsatz = number(u"PPROZ", 100);
}

double MasterData::pvSatz() const
{
    const double surcharge = _pvBeitragsZuschlag ? Constants::kinderloszuschlag_pv : 0;
    // Half the care rate plus the whole childless surcharge, as a fraction: rates of 3.4 and 0.6
    // would give (1.7 + 0.6) / 100 = 0.023.
    return (Constants::pv_satz / 2 + surcharge) / 100;
}

int MasterData::age() const
{
    return DumbDate::diffYearsByDay(Today::today(), _birthday);
}

bool MasterData::inRelationship() const
{
    return _familyStatus == FAMILY_STATUS_VERHEIRATET
           || _familyStatus == FAMILY_STATUS_EINGETRAGENE_LEBENSPARTNERSCHAFT;
}

bool MasterData::marriedBefore2002() const
{
    // Only the year is compared. Without a valid marriage date the answer is false.
    return _dateOfMarriage.valid() && _dateOfMarriage.year < 2002;
}

bool MasterData::bornAfter1961() const
{
    // Together with bornBefore1962 this splits all birth years without gap or overlap, so exactly
    // one of the two is true.
    return _birthday.year > 1961;
}

bool MasterData::bornBefore1962() const
{
    return _birthday.year < 1962;
}

const QStringList& MasterData::dcHelpLayerKeys() const
{
    // Built once on the first call and kept for the life of the program, which is why a reference
    // can be handed out.
    static const QStringList vo2004 = helpKeys(QStringLiteral("VO2004"));
    static const QStringList vo2002 = helpKeys(QStringLiteral("VO2002"));
    static const QStringList zorizad = helpKeys(QStringLiteral("Zorizad"));
    static const QStringList manager = helpKeys(QStringLiteral("Manager"));
    static const QStringList none = helpKeys(QStringLiteral("None"));
    if (_dcRuleset == DC_VO2004) {
        return vo2004;
    }
    if (_dcRuleset == DC_VO2002) {
        return vo2002;
    }
    if (_dcRuleset == DC_ZORIZAD) {
        return zorizad;
    }
    if (_dcRuleset == DC_MANAGER) {
        return manager;
    }
    return none;
}

// Gives the first day of the month in which the age is already reached: the birth month itself for
// someone born on the 1st, otherwise the month after. Born on 10 November 1957 with 65 years and
// 11 months, the month becomes 11 + 11 + 1 = 23 in 2022, which the loop turns into 1 November
// 2023.
DumbDate MasterData::startAtAge(int years, int months) const
{
    DumbDate start = _birthday;
    start.day = 1;
    start.year += years;
    start.month += months;
    // Asks the birthday and not `start`, whose day has already been set to 1.
    if (_birthday.day != 1) {
        start.month += 1;
    }
    while (start.month > 12) {
        start.month -= 12;
        start.year += 1;
    }
    return start;
}

DumbDate MasterData::regelRentenbeginnDumbDate() const
{
    return startAtAge(regelrentenalterYears, regelrentenalterMonths);
}

QDate MasterData::regelRentenbeginn() const
{
    return regelRentenbeginnDumbDate().toDate();
}

int MasterData::regelrentenalterYearsNV() const
{
    if (_birthday.year < 1953) {
        return 65;
    }
    // Birth years 1953 to 1961 give 66, and 1962 onwards 67. Unlike the regular age, this one has
    // whole years only and does not use the table.
    return _birthday.year < 1962 ? 66 : 67;
}

DumbDate MasterData::pensionStartDateLongInsuredDumbDate() const
{
    DumbDate start = regelRentenbeginnDumbDate();
    // Moves only the year, so the start stays on the first day of the same month as the regular
    // one.
    start.year -= 4;
    return start;
}

QDate MasterData::pensionStartDateLongInsured() const
{
    return pensionStartDateLongInsuredDumbDate().toDate();
}

DumbDate MasterData::pensionStartDateSuperLongInsuredDumbDate() const
{
    const int year = _birthday.year;
    // Inside the table's years the age comes from the table, younger people get 65 and older ones
    // 63. pensionAgeSuperLongInsured makes the same three-way choice for the text, so a change
    // here must be repeated there.
    if (year >= Constants::BESOND_LANG_VERSICHERT_XMIN && year <= Constants::BESOND_LANG_VERSICHERT_XMAX) {
        return startAtAge(entryInt(Constants::besond_lang_versichert, year, Constants::KEY_ALTER),
                          entryInt(Constants::besond_lang_versichert, year, Constants::KEY_MONAT));
    }
    return startAtAge(year > Constants::BESOND_LANG_VERSICHERT_XMAX ? 65 : 63, 0);
}

QDate MasterData::pensionStartDateSuperLongInsured() const
{
    return pensionStartDateSuperLongInsuredDumbDate().toDate();
}

QString MasterData::pensionAgeSuperLongInsured() const
{
    const int year = _birthday.year;
    if (year > Constants::BESOND_LANG_VERSICHERT_XMAX) {
        return QStringLiteral("65 Jahre");
    }
    if (year < Constants::BESOND_LANG_VERSICHERT_XMIN) {
        return QStringLiteral("63 Jahre");
    }
    // The months are always written out, so a table entry with 0 months reads "und 0 Monate".
    return QStringLiteral("%1 Jahre und %2 Monate")
        .arg(entryInt(Constants::besond_lang_versichert, year, Constants::KEY_ALTER))
        .arg(entryInt(Constants::besond_lang_versichert, year, Constants::KEY_MONAT));
}

DumbDate MasterData::pensionStartDateDisabledDumbDate() const
{
    const int year = _birthday.year;
    if (year < Constants::ALTERSGRENZEN_XMIN) {
        return startAtAge(63, 0);
    }
    // The bounds are those of the regular age table, so altersgrenzen_sb has to hold the same
    // birth years.
    if (year <= Constants::ALTERSGRENZEN_XMAX) {
        return startAtAge(entryInt(Constants::altersgrenzen_sb, year, Constants::KEY_GRENZE_JAHRE),
                          entryInt(Constants::altersgrenzen_sb, year, Constants::KEY_GRENZE_MONATE));
    }
    return startAtAge(65, 0);
}

QDate MasterData::pensionStartDateDisabled() const
{
    return pensionStartDateDisabledDumbDate().toDate();
}

QString MasterData::ageDisPens() const
{
    struct Threshold
    {
        DumbDate after;
        const char* text;
    };
    static const Threshold thresholds[] = {
        {DumbDate(1959, 0, 0), "65 Jahre"},
        {DumbDate(1958, 2, 1), "64 Jahre und 10 Monate"},
        {DumbDate(1957, 4, 1), "64 Jahre und 8 Monate"},
        {DumbDate(1956, 6, 1), "64 Jahre und 6 Monate"},
        {DumbDate(1955, 8, 1), "64 Jahre und 4 Monate"},
        {DumbDate(1954, 10, 1), "64 Jahre und 2 Monate"},
        {DumbDate(1954, 0, 0), "64 Jahre und 0 Monate"},
        {DumbDate(1953, 1, 1), "63 Jahre und 11 Monate"},
    };
    // The thresholds run from the latest to the earliest and the first match wins, so their order
    // must be kept. A birthday of 15 March 1958 fails the 1959 entry, passes the one of 1 February
    // 1958 and gives "64 Jahre und 10 Monate".
    for (const Threshold& threshold : thresholds) {
        if (_birthday.isLaterThan(threshold.after)) {
            return QString::fromLatin1(threshold.text);
        }
    }
    return QStringLiteral("65 Jahre");
}

double MasterData::pensionReduction() const
{
    if (_birthday.year < 1953) {
        return 9.3;
    }
    // Looked up with find because the table need not hold the year; a year from 1953 on without an
    // entry gets the 14.4 percent.
    const auto it = Constants::abschlag63.find(_birthday.year);
    return it == Constants::abschlag63.end() ? 14.4 : it->second;
}

double MasterData::svRenteBesteuerungsanteil() const
{
    // The year of the pension start decides, not the birth year. Starts after 2039 are taxed in
    // full, and a year up to 2039 that the table lacks gives 50.
    const int year = regelRentenbeginnDumbDate().year;
    if (year > 2039) {
        return 100;
    }
    const auto it = Constants::versteuerung.find(year);
    return it == Constants::versteuerung.end() ? 50 : it->second;
}

int MasterData::dienstjahre() const
{
    // Without a plan entry the day count would start at year 0 and cap every
    // company pension at its maximum; no plan entry means no service years.
    if (!_dateOfPensClaim.valid()) {
        return 0;
    }
    const int days = DumbDate::diffDays(regelRentenbeginnDumbDate(), _dateOfPensClaim);
    // Rounds to the nearest whole year instead of counting completed ones: 3865 days are 10.58
    // years and give 11.
    return FormatHelper::cutToInt(FormatHelper::roundHalfUp(days / 365.2425));
}

int MasterData::dienstjahre1986() const
{
    if (!_dateOfPensClaim.valid() || _dateOfPensClaim.isLaterThan(Constants::stichtag1986)) {
        return 0;
    }
    // Completed years this time, as the division is cut and not rounded: 729 days give 1. An entry
    // on the cut-off date itself gives 0.
    return DumbDate::diffDays(Constants::stichtag1986, _dateOfPensClaim) / 365;
}

int MasterData::ageBilanzStichtag() const
{
    const int days = DumbDate::diffDays(Constants::bilanzstichtag(), _birthday);
    // Rounded to the nearest year, so the result can be one higher than the age in completed
    // years.
    return FormatHelper::cutToInt(FormatHelper::roundHalfUp(days / 365.25));
}

int MasterData::ageBilanzStichtag2003() const
{
    // People born in 2003 or later would get a day count that makes no sense as an age, so they
    // count as 0.
    if (_birthday.year >= 2003) {
        return 0;
    }
    const int days = DumbDate::diffDays(DumbDate(2003, 1, 1), _birthday);
    // Born on 1 July 1970, 11872 days lie before 1 January 2003; that is 32.504 years and gives
    // 33.
    return FormatHelper::cutToInt(FormatHelper::roundHalfUp(days / 365.25));
}

double MasterData::vorraussichtlicherKVPVSatzBeiRente() const
{
    const double surcharge = _pvBeitragsZuschlag ? Constants::kinderloszuschlag_pv : 0;
    // Stays in percent, unlike pvSatz, and is unrounded; Employee rounds it for display. The two
    // basic rates enter by half, the average addition and the surcharge in full: with 14.6, 1.7,
    // 3.4 and 0.6 the sum is 7.3 + 1.7 + 1.7 + 0.6 = 11.3.
    return Constants::kv_satz_durchschnitt / 2 + Constants::kv_zusatz_durchschnitt + Constants::pv_satz / 2
           + surcharge;
}
