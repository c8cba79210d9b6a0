/*
 * Turns a JSON record into a pension model, passes user changes on to it and answers reads from
 * it. A setter follows one path: library first, then the records, then the event, so that a
 * listener called by send() already finds the new state. Changes of the members go through
 * calcFamilyExpenses(), which derives both household ids and prices family, housing and vacation
 * from them. setup() has to come before nearly everything else, because employee() throws while
 * there is no model. Saved progress is laid over the state built from the record, not used in
 * place of it.
 */
#include "services/QuorbService.h"

#include "quorbmath/api/Employee.h"
#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/Salary.h"
#include "quorbmath/api/VersorgungVO.h"
#include "quorbmath/errors/RecordError.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"
#include "services/ExpenseIDs.h"
#include "services/ProgressBounds.h"
#include "services/ProgressReplay.h"
#include "services/QuorbEvent.h"
#include "platform/LogSink.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <stdexcept>

namespace {
// Shared last step of the money getters. Amounts are rounded one by one, so sums of them can
// differ from a rounded total: 10.4 and 10.4 show as 10 and 10, their total of 20.8 as 21.
double rounded(double value)
{
    return FormatHelper::roundHalfUp(value);
}

QJsonObject parseRecord(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // The message names the parse error only: the record's content stays out of logs.
    if (error.error != QJsonParseError::NoError)
        throw RecordError("Employee record is no JSON: " + error.errorString().toStdString() + " at offset "
                          + std::to_string(error.offset));
    // An array at the root is valid JSON and passes the check above, but object() would turn it
    // into an empty object.
    if (!document.isObject())
        throw RecordError("Employee record is no JSON object");
    return document.object();
}

} // namespace

// Constructor and destructor are defined here because the header only declares Employee, and the
// unique_ptr needs the complete type to delete it.
QuorbService::QuorbService() = default;

QuorbService::~QuorbService() = default;

// --- life cycle ------------------------------------------------------------

void QuorbService::setup(const QString& json, const QString& saveData)
{
    const QJsonObject record = parseRecord(json);
    // The model has to stand before the progress is read: loadData() prices families through it,
    // and the replay writes into its expenses.
    buildFromRecord(record);
    // An empty text is no progress: nothing was ever saved that reads as it.
    if (!saveData.isEmpty() && loadData(saveData))
        ProgressReplay(*this, _records, _families, employee().expenses()).run();
    // Sent last, after any replay. Listeners have already received expense and sync events from
    // refreshFamily() by then, while the state was still being built.
    send(QuorbEvent::SETUP_COMPLETE);
}

void QuorbService::buildFromRecord(const QJsonObject& record)
{
    // Built before anything changes, so a configuration error leaves the
    // service as it was.
    auto employee = std::make_unique<Employee>(record);
    // Start from an empty service even when set up twice without clear():
    // the record's members are appended to the families.
    _records.clear();
    // Must be emptied before build(), or a second set-up would double the members.
    _families.clear();
    _coreData = record;
    _hasCoreData = true;
    // Must be in place before the next step, as calcYearsTillPensionStart() reads the pension
    // start from it.
    _employee = std::move(employee);
    _families.build(_employee->masterdata(), calcYearsTillPensionStart());
    // With the records just emptied, this also gives today's housing and vacation their default
    // options.
    refreshFamily();
}

QString QuorbService::progressData() const
{
    // Both families go into the text with the records, since loadData() takes them back together.
    return ProgressText::write(_records.content(_families.family(false), _families.family(true)));
}

// Afterwards the getters that go through employee() throw again until the next setup().
void QuorbService::clear()
{
    _coreData = QJsonObject();
    _hasCoreData = false;
    _employee.reset();
    _records.clear();
    _families.clear();
}

// Lays saved families and records over those of the record. The text is parsed as a whole before
// any member changes, so a failed read leaves nothing half taken.
bool QuorbService::loadData(const QString& saveData)
{
    ProgressText::Parsed parsed;
    try {
        parsed = ProgressText::read(saveData);
    } catch (const std::runtime_error& error) {
        // Nothing of the text is taken; the user goes on with the record.
        LogSink::error(this, QStringLiteral("Saved progress could not be read, using the record alone: %1")
                               .arg(QString::fromUtf8(error.what())));
        refreshFamily();
        return false;
    }
    ProgressText::Content& content = parsed.content;
    // The bounds are applied before families or records are taken over, so what is dropped here
    // reaches neither of them.
    for (const QString& dropped : ProgressBounds::keepWithinBounds(content))
        LogSink::warning(this, QStringLiteral("Saved progress: %1 lies outside what a person can have typed; left out")
                                 .arg(dropped));
    // Without uids, removing a member today could not find its counterpart at the pension start.
    // Only the families are passed over then; the records are still restored.
    if (parsed.familiesHaveUids) {
        _families.replace(std::move(content.family), std::move(content.familyFuture));
    } else {
        LogSink::error(this, QStringLiteral("Saved families lack member ids; the record's families stay"));
    }
    // Has to come before restore(): it records the household ids as family selections in both
    // modes, and would overwrite the restored ones if it ran later.
    refreshFamily();
    _records.restore(std::move(content));
    return true;
}

void QuorbService::send(const QString& type)
{
    // The event carries no arguments, so listeners read the new values back from the service.
    dispatchEvent(QuorbEvent(type));
}

// Gives a changeable model even from const methods, because a const unique_ptr does not make its
// target const. Getters have to take care themselves not to alter it.
Employee& QuorbService::employee() const
{
    if (!_employee)
        throw std::logic_error("Missing employee model. Use setup() method to initialize service.");
    return *_employee;
}

// --- values of the record --------------------------------------------------

int QuorbService::age() const
{
    return employee().masterdata().age();
}

int QuorbService::mpAge() const
{
    return employee().masterdata().marriagePartnerAge();
}

// The record's own code, not mapped as sex() does it.
QString QuorbService::mpSex() const
{
    return employee().masterdata().marriagePartnerSex();
}

QString QuorbService::sex() const
{
    const QString sex = employee().masterdata().sex();
    // Only the record's "w" is translated; any other code goes out as it is.
    return sex == QLatin1String("w") ? QStringLiteral("f") : sex;
}

QString QuorbService::pensionAge() const
{
    const MasterData& record = employee().masterdata();
    // 66 years and 10 months read as "66 Jahre und 10 Monate".
    return QStringLiteral("%1 Jahre und %2 Monate").arg(record.regelrentenalterYears).arg(record.regelrentenalterMonths);
}

QDate QuorbService::pensionStartDate() const
{
    return employee().masterdata().regelRentenbeginn();
}

double QuorbService::pensionReduction() const
{
    return employee().masterdata().pensionReduction();
}

QString QuorbService::pensionAgeSuperLongInsured() const
{
    return employee().masterdata().pensionAgeSuperLongInsured();
}

QDate QuorbService::pensionStartDateLongInsured() const
{
    return employee().masterdata().pensionStartDateLongInsured();
}

QDate QuorbService::pensionStartDateSuperLongInsured() const
{
    return employee().masterdata().pensionStartDateSuperLongInsured();
}

QDate QuorbService::pensionStartDateDisabled() const
{
    return employee().masterdata().pensionStartDateDisabled();
}

double QuorbService::svRenteBesteuerungsanteil() const
{
    return employee().masterdata().svRenteBesteuerungsanteil();
}

int QuorbService::initialConversionValue() const
{
    // Cut, not rounded: 199.9 gives 199.
    return FormatHelper::cutToInt(employee().masterdata().dcAmount());
}

QStringList QuorbService::dcHelpLayerKeys() const
{
    return employee().masterdata().dcHelpLayerKeys();
}

bool QuorbService::isMarried() const
{
    return employee().masterdata().inRelationship();
}

bool QuorbService::isOlderThan27YearsOld() const
{
    // The limit itself counts, so the answer is true from 27 on.
    return age() >= 27;
}

bool QuorbService::isOlderThan55YearsOld() const
{
    return age() >= 55;
}

bool QuorbService::isBetween27and55YearsOld() const
{
    const int years = age();
    // 27 is inside and 55 outside, so nobody is both in this group and in isOlderThan55YearsOld().
    return years >= 27 && years < 55;
}

bool QuorbService::bornBefore1962() const
{
    return employee().masterdata().bornBefore1962();
}

bool QuorbService::bornAfter1961() const
{
    return employee().masterdata().bornAfter1961();
}

bool QuorbService::marriedBefore2002() const
{
    return employee().masterdata().marriedBefore2002();
}

QString QuorbService::ageDisPens() const
{
    return employee().masterdata().ageDisPens();
}

QString QuorbService::firstClaimName() const
{
    return employee().masterdata().firstClaimName();
}

QString QuorbService::secClaimName() const
{
    return employee().masterdata().secClaimName();
}

QString QuorbService::secClaimNameTwo() const
{
    return employee().masterdata().secClaimNameTwo();
}

bool QuorbService::isKapitalWandler() const
{
    return employee().masterdata().isKapitalWandler;
}

QString QuorbService::name() const
{
    const MasterData& record = employee().masterdata();
    return record.firstName() + u' ' + record.lastName();
}

int QuorbService::normalizedAge() const
{
    // Whole decades, held between 30 and 50: 27 gives 2, raised to 3, so 30; 47 gives 40; 63 gives
    // 60, capped at 50.
    return std::min(50, 10 * std::max(3, age() / 10));
}

double QuorbService::kVPVSatzInPercentageForVideo() const
{
    return employee().vorraussichtlichenKVPVSatzInProzent();
}

const QJsonObject& QuorbService::coreData() const
{
    // A flag of its own tells a record that is an empty object from no record at all.
    if (!_hasCoreData)
        throw std::runtime_error("Missing core data. Use setup() method to initialize service.");
    return _coreData;
}

// --- money -----------------------------------------------------------------

double QuorbService::salary() const
{
    return rounded(employee().salary().salary());
}

double QuorbService::additionalIncome() const
{
    return rounded(employee().salary().additionalIncome());
}

double QuorbService::incomeBrutto() const
{
    return rounded(employee().salary().gesamtBrutto());
}

double QuorbService::incomeNetto() const
{
    return rounded(employee().salary().gesamtNetto());
}

double QuorbService::svPension() const
{
    return rounded(employee().pensions().svPension());
}

double QuorbService::companyPension() const
{
    return rounded(employee().pensions().betriebsrente());
}

double QuorbService::firstClaimAmount() const
{
    return rounded(employee().pensions().firstClaimAmount());
}

double QuorbService::secClaimAmount() const
{
    return rounded(employee().pensions().secClaimAmount());
}

double QuorbService::secClaimAmountTwo() const
{
    return rounded(employee().pensions().secClaimAmountTwo());
}

double QuorbService::previousDcBenefits() const
{
    return rounded(employee().pensions().previousDcBenefits());
}

double QuorbService::onwardDcBenefits() const
{
    return rounded(employee().pensions().onwardDcBenefits());
}

double QuorbService::previousKapitalWandlungAsPension() const
{
    return rounded(employee().pensions().previousKapitalWandlungAsPension());
}

double QuorbService::onwardKapitalWandlungAsPension() const
{
    return rounded(employee().pensions().onwardKapitalWandlungAsPension());
}

double QuorbService::additionalPensionMonthly() const
{
    return rounded(employee().pensions().additionalPensionMonthly());
}

double QuorbService::additionalInvestmentAsPension() const
{
    return rounded(employee().pensions().additionalInvestmentAsPension());
}

double QuorbService::pensionsBrutto() const
{
    return rounded(employee().pensions().gesamtBrutto());
}

double QuorbService::pensionsNetto() const
{
    return rounded(employee().pensions().gesamtNetto());
}

double QuorbService::calcFutureNettoPension() const
{
    // Another name for pensionsNetto(), already rounded there; a change to that getter shows here
    // too.
    return pensionsNetto();
}

double QuorbService::calcFutureNettoWithoutFutureDC() const
{
    return rounded(employee().pensions().gesamtNettoWithoutOnwardDC());
}

double QuorbService::totalExpenses() const
{
    return rounded(employee().expenses().presentExpenses());
}

double QuorbService::totalExpensesFuture() const
{
    return rounded(employee().expenses().futureExpenses());
}

double QuorbService::supplyTargetValue() const
{
    // The target is what the expenses at the pension start add up to, so it moves with each change
    // of those.
    return totalExpensesFuture();
}

double QuorbService::getPetExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
    // The mode picks one of two amounts the library keeps side by side; the other per-expense
    // getters below work alike.
    return rounded(future ? expenses.getPetExpensesFuture() : expenses.getPetExpenses());
}

double QuorbService::getVacationExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
    return rounded(future ? expenses.getVacationExpensesFuture() : expenses.getVacationExpenses());
}

double QuorbService::getHousingExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
    return rounded(future ? expenses.getHousingExpenseFuture() : expenses.getHousingExpenses());
}

double QuorbService::getTransportExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
    return rounded(future ? expenses.getTransportExpensesFuture() : expenses.getTransportExpenses());
}

double QuorbService::getFamilyExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
    return rounded(future ? expenses.getFamilyExpensesFuture() : expenses.getFamilyExpenses());
}

double QuorbService::pensionBenefits() const
{
    return companyPension();
}

double QuorbService::dcBenefits() const
{
    return previousDcBenefits();
}

// --- other reads -----------------------------------------------------------

double QuorbService::getSupplyTargetGapValue() const
{
    // Not passed through rounded(), as the library already gives a whole amount.
    return employee().versorgungsLuecke();
}

double QuorbService::getSupplyTargetClosingValue() const
{
    // Can be NaN when no amount closes the gap, so callers test for it before they calculate or
    // convert.
    return employee().optimaleWandlung();
}

VersorgungVO QuorbService::calcDiagrammVO() const
{
    return employee().versorgung();
}

double QuorbService::dcSuggestionStepSize() const
{
    return employee().pensions().stepSizeDCAmount();
}

int QuorbService::maximumDCAmount() const
{
    // Looks at the pointer itself, because employee() would throw where 0 is the agreed answer.
    return _employee ? _employee->pensions().maximumDCAmount() : 0;
}

int QuorbService::minimumDCAmount() const
{
    return _employee ? _employee->pensions().minimumDCAmount() : 0;
}

int QuorbService::getSelectionForId(int id, bool future) const
{
    // "Nothing recorded" and "a typed value is in force" both come out as -1 here; repriceToday()
    // asks the records directly because it has to tell them apart.
    return _records.selection(id, future).value_or(ExpenseIDs::NULL_ID);
}

int QuorbService::getManualValueForId(int id, bool future) const
{
    // cutToInt gives 0 for NaN as well.
    return FormatHelper::cutToInt(_records.typedValue(id, future).value_or(0));
}

// --- expense setters -------------------------------------------------------
// The library raises an unknown option before anything is recorded or sent.

void QuorbService::setPetExpenseById(quint32 petID, bool future)
{
    employee().expenses().updatePetExpensesById(petID, future);
    // Selections are kept signed because -1 stands for none among them.
    _records.recordSelection(ExpenseIDs::ID_PET, qint32(petID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setPetExpense(double value, bool future)
{
    employee().expenses().updatePetExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_PET, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setVacationExpenseById(quint32 budgetID, bool future)
{
    // Takes both household ids whatever the mode, so the families must be up to date before this
    // is called.
    employee().expenses().updateVacationExpenses(budgetID, _families.familyId(false), _families.familyId(true), future);
    _records.recordSelection(ExpenseIDs::ID_VACATION, qint32(budgetID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setVacationExpense(double value, bool future)
{
    employee().expenses().updateVacationExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_VACATION, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setHousingExpenseById(quint32 housingID, bool future)
{
    // Priced by household like vacation, which is why calcFamilyExpenses() calls both setters
    // again when members change.
    employee().expenses().updateHousingExpenses(housingID, _families.familyId(false), _families.familyId(true), future);
    _records.recordSelection(ExpenseIDs::ID_HOUSING, qint32(housingID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setHousingExpense(double value, bool future)
{
    employee().expenses().updateHousingExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_HOUSING, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setFamilyExpense(double value, bool future)
{
    // A typed amount holds until the members change or refreshFamily() runs; then the family is
    // priced by household id again.
    employee().expenses().updateFamilyExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_FAMILY, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setTransportExpenseById(quint32 transportID, bool future)
{
    employee().expenses().updateTransportExpensesById(transportID, future);
    _records.recordSelection(ExpenseIDs::ID_TRANSPORT, qint32(transportID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setTransportExpense(double value, bool future)
{
    employee().expenses().updateTransportExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_TRANSPORT, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setPartnerExpenses(double value, bool future)
{
    // Goes to the same family amount in the library as setFamilyExpense(); only the id it is
    // recorded under differs.
    employee().expenses().updateFamilyExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_PARTNER, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setChildrenExpenses(double value, bool future)
{
    // Shares the library's family amount with the partner and family setters, and is recorded
    // under the children's id.
    employee().expenses().updateFamilyExpensesByValue(value, future);
    _records.recordTypedValue(ExpenseIDs::ID_CHILDREN, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

// --- income setters --------------------------------------------------------

void QuorbService::setSalary(double value)
{
    employee().salary().setSalary(value);
    // Recorded without a mode, unlike the other incomes.
    _records.recordSalary(value);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalIncome(double value, bool future)
{
    employee().salary().setAdditionalIncome(value);
    _records.recordIncome(ExpenseIDs::ID_ADDITIONAL_INCOME, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSvPension(double value, bool future)
{
    employee().pensions().setSvPension(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_STATUTORY_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setOccupationalPension(double value, bool future)
{
    // Sets the same library amount as setFirstClaimAmount(). The two ids keep apart which entry
    // the value was typed into.
    employee().pensions().setFirstClaimAmount(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setFirstClaimAmount(double value, bool future)
{
    employee().pensions().setFirstClaimAmount(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSecondClaimAmount(double value, bool future)
{
    employee().pensions().setSecClaimAmount(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSecondClaimAmountTwo(double value, bool future)
{
    employee().pensions().setSecClaimAmountTwo(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalPensionMonthly(double value, bool future)
{
    employee().pensions().setAdditionalPensionMonthly(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_ADDITIONAL_MONTHLY_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalInvestmentAsPension(double value, bool future)
{
    employee().pensions().setAdditionalInvestmentAsPension(value);
    _records.recordIncome(ExpenseIDs::ID_INCOME_CAPTIAL_SERVICES, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setPreviousKapitalWandlungAsPension(double value)
{
    // Nothing is recorded, so the value is gone after a new setup(), but the event still makes
    // listeners read again.
    employee().pensions().setPreviousKapitalWandlungAsPension(value);
    send(QuorbEvent::INCOME_CHANGED);
}

// As no event follows, a caller that shows pension amounts has to read them again itself.
void QuorbService::updateConversionValue(double conversionValue)
{
    employee().pensions().setOnwardWandlung(conversionValue);
}

// --- pricing ---------------------------------------------------------------

double QuorbService::calcExpensesById(int expenseId, bool future, quint32 option) const
{
    // A separate Expenses object with the same pension start keeps the employee's own expenses
    // untouched. An option the library does not know raises here as it does in the setters.
    Expenses scratch(employee().masterdata().regelRentenbeginnDumbDate());
    const quint32 adults = getNumAdults(future);
    const quint32 children = getNumChildren(future);
    double present = 0;
    double projected = 0;
    switch (expenseId) {
    case ExpenseIDs::ID_PET:
        scratch.updatePetExpensesById(option);
        present = scratch.getPetExpenses();
        projected = scratch.getPetExpensesFuture();
        break;
    case ExpenseIDs::ID_VACATION:
        // Set once with the mode false, after which both the present and the projected amount are
        // read; `future` only picks one of them at the end.
        scratch.updateVacationExpenses(option, _families.familyId(false), _families.familyId(true), false);
        present = scratch.getVacationExpenses();
        projected = scratch.getVacationExpensesFuture();
        break;
    case ExpenseIDs::ID_HOUSING:
        scratch.updateHousingExpenses(option, _families.familyId(false), _families.familyId(true), false);
        present = scratch.getHousingExpenses();
        projected = scratch.getHousingExpenseFuture();
        break;
    case ExpenseIDs::ID_TRANSPORT:
        scratch.updateTransportExpensesById(option);
        present = scratch.getTransportExpenses();
        projected = scratch.getTransportExpensesFuture();
        break;
    case ExpenseIDs::ID_FAMILY:
    case ExpenseIDs::ID_PARTNER:
    case ExpenseIDs::ID_CHILDREN: {
        // For ID_FAMILY the option is ignored and the household in force is priced.
        quint32 household = calcFamilyID(adults, children);
        quint32 householdFuture = _families.familyId(true);
        // The asked household stands for both modes, so either result fits the option: 2 adults
        // without children give 20. For ID_CHILDREN, one adult and option 3 give 13.
        if (expenseId == ExpenseIDs::ID_PARTNER)
            household = householdFuture = calcFamilyID(option, 0);
        else if (expenseId == ExpenseIDs::ID_CHILDREN)
            household = householdFuture = calcFamilyID(adults, option);
        scratch.updateFamilyExpensesById(household, householdFuture);
        present = scratch.getFamilyExpenses();
        projected = scratch.getFamilyExpensesFuture();
        break;
    }
    // Ids such as incomes end here, before any rounding.
    default: return 0;
    }
    return rounded(future ? projected : present);
}

// --- families --------------------------------------------------------------

FamilyDAO& QuorbService::getFamily(bool future)
{
    // Changes made through this reference send no event and price nothing until
    // syncPresentAndFutureFamily() is called.
    return _families.family(future);
}

const FamilyDAO& QuorbService::getFamily(bool future) const
{
    return _families.family(future);
}

quint32 QuorbService::getNumAdults(bool future) const
{
    return _families.numAdults(future);
}

quint32 QuorbService::getNumChildren(bool future) const
{
    return _families.numChildren(future);
}

quint32 QuorbService::calcFamilyID(quint32 numAdults, quint32 numChildren)
{
    return QuorbFamilies::calcFamilyID(numAdults, numChildren);
}

// Counts calendar years only, months are ignored: from 2030 to a start in 2031 is one year, be it
// January or December.
quint32 QuorbService::calcYearsTillPensionStart() const
{
    // A start already past counts as now: no negative years, no wrap-around.
    const int years = employee().masterdata().regelRentenbeginnDumbDate().year - Today::today().year;
    return years > 0 ? quint32(years) : 0;
}

// Prices first, then asks listeners to sync. As dispatch is synchronous, a handler that calls
// syncPresentAndFutureFamily() unguarded would come back here and recurse without end.
void QuorbService::refreshFamily()
{
    calcFamilyExpenses();
    send(QuorbEvent::REQUEST_FAMILY_SYNC);
}

// Brings the household-dependent prices in line with the members. Has to run after each change of
// either family, or the amounts still belong to the old household.
void QuorbService::calcFamilyExpenses()
{
    const quint32 today = _families.familyId(false);
    const quint32 atStart = _families.familyId(true);
    // Both modes are set in one call, even if only one family changed, and replace a typed family
    // amount.
    employee().expenses().updateFamilyExpensesById(today, atStart);
    _records.recordSelection(ExpenseIDs::ID_FAMILY, qint32(today), false);
    _records.recordSelection(ExpenseIDs::ID_FAMILY, qint32(atStart), true);
    // Housing and vacation are priced by household.
    repriceToday(ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_FLAT_RENTED, &QuorbService::setHousingExpenseById);
    // Each repricing goes through a public setter, so it sends its own EXPENSES_CHANGED. With the
    // one below, a single family change can send up to three.
    repriceToday(ExpenseIDs::ID_VACATION, ExpenseIDs::VACATION_LOW_BUDGET, &QuorbService::setVacationExpenseById);
    send(QuorbEvent::EXPENSES_CHANGED);
}

// Three cases: nothing recorded takes the default, which is then recorded as a selection; a
// recorded option is set again for the new household; NULL_ID means a typed amount, which is left
// alone.
void QuorbService::repriceToday(int id, quint32 defaultOption, void (QuorbService::*set)(quint32, bool))
{
    const std::optional<qint32> recorded = _records.selection(id, false);
    if (!recorded)
        (this->*set)(defaultOption, false);
    else if (*recorded != ExpenseIDs::NULL_ID)
        (this->*set)(quint32(*recorded), false);
}

// Today's family wins: members and ages entered only for the pension start are dropped before the
// new prices are worked out.
void QuorbService::syncPresentAndFutureFamily()
{
    _families.syncFuture(calcYearsTillPensionStart());
    refreshFamily();
}

void QuorbService::addChild(double age, int gender, bool future)
{
    // Throws on an unknown code before either family changes, so no pricing or event follows.
    _families.add(age, gender, future, calcYearsTillPensionStart());
    familyChanged();
}

void QuorbService::removeChild(int index, bool future)
{
    _families.remove(index, future);
    familyChanged();
}

void QuorbService::editChildAge(int index, double age, bool future)
{
    // Changes one mode only. A child made 30 or older no longer counts as a child, which can alter
    // the household id and with it the prices.
    _families.editAge(index, age, future);
    familyChanged();
}

void QuorbService::familyChanged()
{
    // Prices come before the event, so a listener that reads expenses gets those of the new
    // household. Unlike refreshFamily(), this asks for no sync, so members added for the pension
    // start alone are not put at risk by it.
    calcFamilyExpenses();
    send(QuorbEvent::FAMILY_CHANGED);
}
