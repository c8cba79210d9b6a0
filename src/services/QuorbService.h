#pragma once

#include "platform/EventDispatcher.h"
#include "services/FamilyDAO.h"
#include "services/ProgressRecords.h"
#include "services/QuorbFamilies.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

class Employee;
class QDate;
class VersorgungVO;

// The one pension service: the only way the screens read and change the
// logged-in employee's pension model. It holds the parsed record, the
// library's Employee built from it, the family today and at the regular
// pension start, and what the user chose or typed per expense or income id
// (ExpenseIDs) for either mode. `future` false means today, true the pension
// start.
//
// Every change goes to the library at once and is announced with a
// QuorbEvent dispatched synchronously on the service itself, after the model
// and the records hold the new value. Reads compute afresh through the
// library; money comes back rounded to whole euros, halves upward. What is
// recorded for the progress is kept by ProgressRecords, replayed at set-up by
// ProgressReplay; the two families are kept by QuorbFamilies.
class QuorbService : public EventDispatcher
{
public:
    // A child is in the family at the pension start only while younger.
    static constexpr double AGE_TRESHOLD = QuorbFamilies::AGE_TRESHOLD;

    QuorbService();
    ~QuorbService() override;

    // --- life cycle ---------------------------------------------------------

    // Builds the model from the decrypted record (JSON text), then restores
    // the progress text when one is given (null or empty: none). A record
    // that is no JSON object or holds what no person's record can (RecordError),
    // or a configuration error of the library, throws before anything has changed. A progress text that cannot be
    // read is logged and leaves the state the record alone gives.
    void setup(const QString& json, const QString& saveData = QString());
    // The progress text; changes nothing.
    QString progressData() const;
    // Forgets the record, the model, the records and the families; no event.
    void clear();
    // Whether a record has been set up since the last clear().
    bool isSetUp() const { return _employee != nullptr; }

    // --- values of the record (not rounded) --------------------------------

    int age() const;
    int mpAge() const;
    QString mpSex() const;
    QString sex() const; // "f" or "m"
    QString pensionAge() const;
    QDate pensionStartDate() const;
    double pensionReduction() const;
    QString pensionAgeSuperLongInsured() const;
    QDate pensionStartDateLongInsured() const;
    QDate pensionStartDateSuperLongInsured() const;
    QDate pensionStartDateDisabled() const;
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
    QString ageDisPens() const;
    QString firstClaimName() const;
    QString secClaimName() const;
    QString secClaimNameTwo() const;
    bool isKapitalWandler() const;
    QString name() const;
    int normalizedAge() const; // 30, 40 or 50
    double kVPVSatzInPercentageForVideo() const;
    // Throws while no record is set up.
    const QJsonObject& coreData() const;

    // --- money, rounded -----------------------------------------------------

    double salary() const;
    double additionalIncome() const;
    double incomeBrutto() const;
    double incomeNetto() const;
    double svPension() const;
    double companyPension() const;
    double firstClaimAmount() const;
    double secClaimAmount() const;
    double secClaimAmountTwo() const;
    double previousDcBenefits() const;
    double onwardDcBenefits() const;
    double previousKapitalWandlungAsPension() const;
    double onwardKapitalWandlungAsPension() const;
    double additionalPensionMonthly() const;
    double additionalInvestmentAsPension() const;
    double pensionsBrutto() const;
    double pensionsNetto() const;
    double calcFutureNettoPension() const;
    double calcFutureNettoWithoutFutureDC() const;
    double totalExpenses() const;
    double totalExpensesFuture() const;
    double supplyTargetValue() const;
    double getPetExpense(bool future) const;
    double getVacationExpense(bool future) const;
    double getHousingExpense(bool future) const;
    double getTransportExpense(bool future) const;
    double getFamilyExpense(bool future) const;
    double pensionBenefits() const;
    double dcBenefits() const;

    // --- other reads --------------------------------------------------------

    // The pension gap, already whole (negative for a surplus).
    double getSupplyTargetGapValue() const;
    // The conversion amount that closes the gap, or NaN.
    double getSupplyTargetClosingValue() const;
    VersorgungVO calcDiagrammVO() const;
    double dcSuggestionStepSize() const;
    // 0 while there is no model.
    int maximumDCAmount() const;
    int minimumDCAmount() const;
    // The recorded selection, -1 (ExpenseIDs::NULL_ID) when there is none or
    // a typed value is in force.
    int getSelectionForId(int id, bool future) const;
    // The typed value with its fraction dropped; 0 when there is none.
    int getManualValueForId(int id, bool future) const;

    // --- changes by expense or income id ------------------------------------

    void setPetExpenseById(quint32 petID, bool future = false);
    void setPetExpense(double value, bool future = false);
    void setVacationExpenseById(quint32 budgetID, bool future = false);
    void setVacationExpense(double value, bool future = false);
    void setHousingExpenseById(quint32 housingID, bool future = false);
    void setHousingExpense(double value, bool future = false);
    void setFamilyExpense(double value, bool future = false);
    void setTransportExpenseById(quint32 transportID, bool future = false);
    void setTransportExpense(double value, bool future = false);
    void setPartnerExpenses(double value, bool future = false);
    void setChildrenExpenses(double value, bool future = false);

    void setSalary(double value);
    // Incomes are single amounts; the mode only chooses where the typed value
    // is recorded.
    void setAdditionalIncome(double value, bool future = false);
    void setSvPension(double value, bool future = false);
    void setOccupationalPension(double value, bool future = false);
    void setFirstClaimAmount(double value, bool future = false);
    void setSecondClaimAmount(double value, bool future = false);
    void setSecondClaimAmountTwo(double value, bool future = false);
    void setAdditionalPensionMonthly(double value, bool future = false);
    void setAdditionalInvestmentAsPension(double value, bool future = false);
    // Not kept in the progress.
    void setPreviousKapitalWandlungAsPension(double value);
    // The onward conversion amount; not kept in the progress, no event.
    void updateConversionValue(double conversionValue);

    // The rounded monthly price of an option (`option`: the option id, the
    // number of adults for ID_PARTNER, of children for ID_CHILDREN) on a
    // scratch model; 0 for ids without prices. Changes nothing, sends nothing.
    double calcExpensesById(int expenseId, bool future, quint32 option = 0) const;

    // --- the two families ---------------------------------------------------

    // The live family of the mode; callers that change it call
    // syncPresentAndFutureFamily() afterwards.
    FamilyDAO& getFamily(bool future);
    const FamilyDAO& getFamily(bool future) const;
    quint32 getNumAdults(bool future) const;
    // Members younger than 30 that are not partners.
    quint32 getNumChildren(bool future) const;
    void refreshFamily();
    void syncPresentAndFutureFamily();
    // `gender` is a member code: 1 boy, 2 girl, 3 male partner, 4 female
    // partner. No limit is enforced here; the editors keep them.
    void addChild(double age, int gender, bool future = false);
    // Positions from 0; an index outside the family throws std::out_of_range.
    void removeChild(int index, bool future = false);
    void editChildAge(int index, double age, bool future = false);

    static quint32 calcFamilyID(quint32 numAdults, quint32 numChildren);

private:
    void buildFromRecord(const QJsonObject& record);
    // False when the text could not be read; nothing of it is then taken.
    bool loadData(const QString& saveData);
    void calcFamilyExpenses();
    // Prices today's housing or vacation anew for the households in force:
    // the recorded option, else the default one; a typed value stays.
    void repriceToday(int id, quint32 defaultOption, void (QuorbService::*set)(quint32, bool));
    // Re-prices after a change of the members and announces it.
    void familyChanged();
    quint32 calcYearsTillPensionStart() const;
    void send(const QString& type);
    Employee& employee() const;

    QJsonObject _coreData;
    bool _hasCoreData = false;
    ProgressRecords _records;
    QuorbFamilies _families;
    std::unique_ptr<Employee> _employee;
};
