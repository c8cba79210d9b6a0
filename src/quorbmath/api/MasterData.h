#pragma once

#include "quorbmath/api/ChildVO.h"
#include "quorbmath/helpers/DumbDate.h"

#include <QString>
#include <QStringList>

#include <vector>

class QDate;
class QJsonObject;

// The employee's master-data record as typed values, and what every
// calculation derives from it: ages, the deferred-compensation ruleset, the
// regular and early retirement dates, service years, balance-sheet ages and
// contribution rates. The record is read once at construction, each member
// with its default; derived values are computed afresh at every read against
// today's date and the loaded constants (which must be loaded first).
//
// A record that cannot be a person's is refused with a RecordError, so that
// nothing is computed from it:
// - a birth date after today, or one of the employee, the partner or a child
//   before EARLIEST_BIRTH_YEAR;
// - any of its euro amounts ("dcBenefits", "CurDcAmount", "CurPensionBenefits",
//   "approxMethod", "RV_EINKOMMEN", "BeforeTax", "GARK", "PensBenefits",
//   "SecClaim1-Amount", "SecClaim2-Amount", "RDEIN") negative, not finite or
//   above MAX_RECORD_AMOUNT;
// - "BSGRD" or "PPROZ" outside 0 to 100 percent;
// - a number member given as a text that is no number (the number 0, null
//   and the empty text still give the member's default).
// The saved progress keeps to the same bounds (QuorbService): its typed
// amounts and salary lie within 0 and MAX_RECORD_AMOUNT, its family members'
// ages within 0 and 120 years.
class MasterData
{
public:
    // Ten million euros: far above any monthly salary, yearly pensionable
    // income or built-up capital of an employee, and small enough that the
    // yearly sums of the tax and pension formulas stay finite and exact to
    // the cent. A larger amount is a fault of the record.
    static constexpr double MAX_RECORD_AMOUNT = 1e7;
    // No one alive was born earlier; "01.01.1900" is the record's "unknown".
    static constexpr int EARLIEST_BIRTH_YEAR = 1900;

    static constexpr int FAMILY_STATUS_LEDIG = 0;
    static constexpr int FAMILY_STATUS_VERHEIRATET = 1;
    static constexpr int FAMILY_STATUS_VERWITWET = 2;
    static constexpr int FAMILY_STATUS_GESCHIEDEN = 3;
    static constexpr int FAMILY_STATUS_HEIRAT_IM_RUHESTAND = 4;
    static constexpr int FAMILY_STATUS_GETRENNT_LEBEND = 5;
    static constexpr int FAMILY_STATUS_EINGETRAGENE_LEBENSPARTNERSCHAFT = 6;

    static inline const QString DC_VO2004 = QStringLiteral("VO2004");
    static inline const QString DC_VO2002 = QStringLiteral("VO2002");
    static inline const QString DC_ZORIZAD = QStringLiteral("ZORIZAD");
    static inline const QString DC_MANAGER = QStringLiteral("MANAGER");
    static inline const QString DC_NONE = QStringLiteral("NONE");
    // The ruleset as a value for the calculations, resolved once from the text.
    enum class Ruleset { VO2004, VO2002, ZORIZAD, MANAGER, NONE };

    explicit MasterData(const QJsonObject& rawData);

    // Set while the record is read.
    int regelrentenalterYears = 0;
    int regelrentenalterMonths = 0;
    bool isKapitalWandler = false;

    // Record values.
    QString firstName() const { return _firstName; }
    QString lastName() const { return _lastName; }
    QString sex() const { return _sex; }
    int familyStatus() const { return _familyStatus; }
    QString marriagePartnerSex() const { return _marriagePartnerSex; }
    double dcBenefits() const { return _dcBenefits; }
    double dcAmount() const { return _dcAmount; }
    double curPensionBenefits() const { return _curPensionBenefits; }
    double approxMethod() const { return _approxMethod; }
    double rvPflichtigesEinkommen() const { return _rvPflichtigesEinkommen; }
    double beforeTax() const { return _beforeTax; }
    bool churchTax() const { return _churchTax; }
    QString stateChurchTax() const { return _stateChurchTax; }
    bool pvBeitragsZuschlag() const { return _pvBeitragsZuschlag; }
    double kapitalAusBisherigerWandlung() const { return _kapitalAusBisherigerWandlung; }
    QString firstClaimName() const { return _firstClaimName; }
    QString secClaimName() const { return _secClaimName; }
    QString secClaimNameTwo() const { return _secClaimNameTwo; }
    double ruhegeldfaehigesEinkommen() const { return _ruhegeldfaehigesEinkommen; }
    double beschaeftigungsgrad() const { return _beschaeftigungsgrad; }
    double persoenlicherProzentsatz() const { return _persoenlicherProzentsatz; }
    bool isKnappschaftsversichert() const { return _isKnappschaftsversichert; }
    DumbDate birthday() const { return _birthday; }
    // Invalid (0-0-0) when the record names no plan entry.
    DumbDate dateOfPensClaim() const { return _dateOfPensClaim; }
    DumbDate dateOfDcInfo() const { return _dateOfDcInfo; }
    DumbDate dateOfPensInfo() const { return _dateOfPensInfo; }
    // Children below MAX_CHILD_AGE when the record was read.
    const std::vector<ChildVO>& children() const { return _children; }

    // Library-internal: starting values of the pension claims, and the care rate.
    double firstClaimAmountInitial() const { return _firstClaimAmountInitial; }
    QString firstClaimCode() const { return _firstClaimCode; }
    double secClaimAmountInitial() const { return _secClaimAmountInitial; }
    double secClaimAmountTwoInitial() const { return _secClaimAmountTwoInitial; }
    // Employee's share of the care insurance as a fraction, with the childless surcharge.
    double pvSatz() const;

    // Derived values.
    int age() const;
    // Taken once from the record; 0 for a single employee.
    int marriagePartnerAge() const { return _marriagePartnerAge; }
    // Married or in a registered partnership.
    bool inRelationship() const;
    bool marriedBefore2002() const;
    bool bornAfter1961() const;
    bool bornBefore1962() const;
    QString dcRuleset() const { return _dcRuleset; }
    Ruleset ruleset() const { return _ruleset; }
    // Help-text keys of the ruleset: income, slider, notice.
    const QStringList& dcHelpLayerKeys() const;

    // First of the month after the regular retirement age is reached (that
    // month itself for an employee born on the 1st); a new value each read.
    DumbDate regelRentenbeginnDumbDate() const;
    QDate regelRentenbeginn() const;
    // Coarse regular age in whole years for the statutory estimate.
    int regelrentenalterYearsNV() const;
    DumbDate pensionStartDateLongInsuredDumbDate() const;
    QDate pensionStartDateLongInsured() const;
    DumbDate pensionStartDateSuperLongInsuredDumbDate() const;
    QDate pensionStartDateSuperLongInsured() const;
    QString pensionAgeSuperLongInsured() const;
    DumbDate pensionStartDateDisabledDumbDate() const;
    QDate pensionStartDateDisabled() const;
    QString ageDisPens() const;
    // Percent reduction of the statutory pension when it starts at 63.
    double pensionReduction() const;
    // Percent of the statutory pension that is taxable, by the regular start year.
    double svRenteBesteuerungsanteil() const;

    // Whole service years from plan entry to the regular start; 0 without a plan entry.
    int dienstjahre() const;
    // Whole service years from plan entry to the 1986 cut-off; 0 without a
    // plan entry or for an entry after the cut-off.
    int dienstjahre1986() const;
    int ageBilanzStichtag() const;
    int ageBilanzStichtag2003() const;
    // Expected health and care rate in retirement, percent.
    double vorraussichtlicherKVPVSatzBeiRente() const;

private:
    void readRuleset(const QJsonObject& rawData);
    void readChildren(const QJsonObject& rawData);
    void readRegelrentenalter();
    void readMarriagePartnerAge(const QJsonObject& rawData);
    void readRemainingMembers(const QJsonObject& rawData);
    // Throws RecordError for values no person's record holds.
    void refuseImpossibleValues() const;
    // The pension-start rule: day 1, plus the age, plus a month unless born on the 1st.
    DumbDate startAtAge(int years, int months) const;

    QString _firstName;
    QString _lastName;
    QString _sex;
    bool _isKnappschaftsversichert = false;
    QString _dcRuleset;
    Ruleset _ruleset = Ruleset::NONE;
    DumbDate _birthday;
    std::vector<ChildVO> _children;
    int _familyStatus = 0;
    int _marriagePartnerAge = 0;
    QString _marriagePartnerSex;
    double _dcBenefits = 0;
    double _dcAmount = 0;
    double _curPensionBenefits = 0;
    double _approxMethod = 0;
    double _rvPflichtigesEinkommen = 0;
    double _beforeTax = 0;
    bool _churchTax = false;
    QString _stateChurchTax;
    DumbDate _dateOfMarriage;
    bool _pvBeitragsZuschlag = false;
    double _kapitalAusBisherigerWandlung = 0;
    double _firstClaimAmountInitial = 0;
    QString _firstClaimName;
    QString _firstClaimCode;
    double _secClaimAmountInitial = 0;
    QString _secClaimName;
    double _secClaimAmountTwoInitial = 0;
    QString _secClaimNameTwo;
    double _ruhegeldfaehigesEinkommen = 0;
    DumbDate _dateOfPensClaim;
    DumbDate _dateOfDcInfo;
    DumbDate _dateOfPensInfo;
    double _beschaeftigungsgrad = 100;
    double _persoenlicherProzentsatz = 100;
};
