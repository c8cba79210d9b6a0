#pragma once

#include "quorbmath/api/Employee.h"
#include "quorbmath/api/VersorgungVO.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class QJsonObject;

// The pension service's getters computed from the library alone: one
// Employee built from the record, priced as the service's set-up prices it
// before any progress is replayed (the household of the record's children
// and partner today and at the pension start, a rented flat and a low-budget
// vacation), with the service's rounding (money to whole euros, halves
// upward). quorb-calc reads the service itself; the library's golden test and
// benchmarks read this, and the shared golden files keep the two equal.
class LibraryFigures
{
public:
    explicit LibraryFigures(const QJsonObject& record);

    Employee& employee() { return _employee; }

    int age() const;
    int mpAge() const;
    QString mpSex() const;
    // "f" or "m".
    QString sex() const;
    QString name() const;
    int normalizedAge() const;
    QString pensionAge() const;
    QDate pensionStartDate() const;
    double pensionReduction() const;
    QString pensionAgeSuperLongInsured() const;
    QDate pensionStartDateLongInsured() const;
    QDate pensionStartDateSuperLongInsured() const;
    QDate pensionStartDateDisabled() const;
    QString ageDisPens() const;
    double svRenteBesteuerungsanteil() const;
    int initialConversionValue() const;
    QStringList dcHelpLayerKeys() const;
    bool isMarried() const;
    bool isOlderThan27YearsOld() const;
    bool isOlderThan55YearsOld() const;
    bool isBetween27and55YearsOld() const;
    bool bornBefore1962() const;
    bool bornAfter1961() const;
    bool marriedBefore2002() const;
    QString firstClaimName() const;
    QString secClaimName() const;
    QString secClaimNameTwo() const;
    bool isKapitalWandler() const;
    double kVPVSatzInPercentageForVideo() const;

    double salary() const;
    double additionalIncome() const;
    double incomeBrutto() const;
    double incomeNetto() const;
    double svPension() const;
    double companyPension() const;
    double pensionBenefits() const { return companyPension(); }
    double firstClaimAmount() const;
    double secClaimAmount() const;
    double secClaimAmountTwo() const;
    double previousDcBenefits() const;
    double dcBenefits() const { return previousDcBenefits(); }
    double onwardDcBenefits() const;
    double previousKapitalWandlungAsPension() const;
    double onwardKapitalWandlungAsPension() const;
    double additionalPensionMonthly() const;
    double additionalInvestmentAsPension() const;
    double pensionsBrutto() const;
    double pensionsNetto() const;
    double calcFutureNettoPension() const { return pensionsNetto(); }
    double calcFutureNettoWithoutFutureDC();
    double totalExpenses() const;
    double totalExpensesFuture() const;
    double supplyTargetValue() const { return totalExpensesFuture(); }
    double getPetExpense(bool future) const;
    double getVacationExpense(bool future) const;
    double getHousingExpense(bool future) const;
    double getTransportExpense(bool future) const;
    double getFamilyExpense(bool future) const;
    unsigned getNumAdults(bool future) const;
    unsigned getNumChildren(bool future) const;

    double getSupplyTargetGapValue() const;
    double getSupplyTargetClosingValue();
    VersorgungVO calcDiagrammVO() const;
    double dcSuggestionStepSize() const;
    int maximumDCAmount() const;
    int minimumDCAmount() const;

    // The service's housing and vacation options of a fresh set-up.
    static constexpr int DEFAULT_HOUSING_ID = 10;
    static constexpr int DEFAULT_VACATION_ID = 1;
    // Children count in the household at the pension start only below this age.
    static constexpr double AGE_TRESHOLD = 18;
    // Members from this age on, and partners, are adults in the family id.
    static constexpr double ADULT_AGE = 30;

private:
    struct Member
    {
        double age;
        bool isPartner;
    };

    void initFamily();
    int familyId(bool future) const;

    Employee _employee;
    std::vector<Member> _family;
    std::vector<Member> _familyFuture;
};
