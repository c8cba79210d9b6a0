#include "services/QuorbService.h"

#include "quorbmath/api/Employee.h"
#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/Salary.h"
#include "quorbmath/api/VersorgungVO.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbEvent.h"
#include "platform/LogSink.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
double rounded(double value)
{
    return FormatHelper::roundHalfUp(value);
}

QString memberGender(const QString& recordSex)
{
    return recordSex == QLatin1String("w") ? QStringLiteral("f") : QStringLiteral("m");
}

QJsonObject parseRecord(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // The message names the parse error only: the record's content stays out of logs.
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("Employee record is no JSON: " + error.errorString().toStdString() + " at offset "
                                 + std::to_string(error.offset));
    if (!document.isObject())
        throw std::runtime_error("Employee record is no JSON object");
    return document.object();
}

std::vector<FamilyMemberDAO>::iterator memberAt(FamilyDAO& family, int index)
{
    if (index < 0 || size_t(index) >= family.vecFamilyMembers.size())
        throw std::out_of_range("No family member at position " + std::to_string(index));
    return family.vecFamilyMembers.begin() + index;
}
} // namespace

QuorbService::QuorbService()
{
    init();
}

QuorbService::~QuorbService() = default;

// --- life cycle ------------------------------------------------------------

void QuorbService::init()
{
    // The progress text names the two family classes by the aliases
    // "FamilyDAO" and "FamilyMemberDAO"; ProgressText maps them.
    _usedIds.clear();
    _usedIdsFuture.clear();
    _overWriteValues.clear();
    _overWriteValuesFuture.clear();
    _selectedExpenses.clear();
    _salary = -1;
    _family = FamilyDAO();
    _familyFuture = FamilyDAO();
    initFunctionMapping();
}

void QuorbService::initFunctionMapping()
{
    // Ids 6 and 7 have no entry: their typed values are not replayed.
    _functionMapping = {
        {ExpenseIDs::ID_ADDITIONAL_INCOME, &QuorbService::setAdditionalIncome},
        {ExpenseIDs::ID_PET, &QuorbService::setPetExpense},
        {ExpenseIDs::ID_VACATION, &QuorbService::setVacationExpense},
        {ExpenseIDs::ID_HOUSING, &QuorbService::setHousingExpense},
        {ExpenseIDs::ID_FAMILY, &QuorbService::setFamilyExpense},
        {ExpenseIDs::ID_TRANSPORT, &QuorbService::setTransportExpense},
        {ExpenseIDs::ID_INCOME_STATUTORY_PENSION, &QuorbService::setSvPension},
        {ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION, &QuorbService::setOccupationalPension},
        {ExpenseIDs::ID_INCOME_ADDITIONAL_MONTHLY_PENSION, &QuorbService::setAdditionalPensionMonthly},
        {ExpenseIDs::ID_INCOME_CAPTIAL_SERVICES, &QuorbService::setAdditionalInvestmentAsPension},
        {ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM, &QuorbService::setFirstClaimAmount},
        {ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM, &QuorbService::setSecondClaimAmount},
        {ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO, &QuorbService::setSecondClaimAmountTwo},
    };
}

void QuorbService::setup(const QString& json, const QString& saveData)
{
    const QJsonObject record = parseRecord(json);
    buildFromRecord(record);
    // An empty text is no progress: nothing was ever saved that reads as it.
    if (!saveData.isEmpty() && loadData(saveData))
        initSelections();
    send(QuorbEvent::SETUP_COMPLETE);
}

void QuorbService::buildFromRecord(const QJsonObject& record)
{
    // Built before anything changes, so a configuration error leaves the
    // service as it was.
    auto employee = std::make_unique<Employee>(record);
    // Start from an empty service even when set up twice without clear():
    // the record's members are appended to the families.
    init();
    _coreData = record;
    _hasCoreData = true;
    _employee = std::move(employee);
    initFamily();
}

QString QuorbService::progressData() const
{
    ProgressText::Content content;
    content.usedIds = _usedIds;
    content.usedIdsFuture = _usedIdsFuture;
    content.overWriteValues = _overWriteValues;
    content.overWriteValuesFuture = _overWriteValuesFuture;
    content.family = _family;
    content.familyFuture = _familyFuture;
    content.selectedExpenses = _selectedExpenses;
    content.salary = _salary;
    return ProgressText::write(content);
}

void QuorbService::clear()
{
    _coreData = QJsonObject();
    _hasCoreData = false;
    _employee.reset();
    init();
}

void QuorbService::initFamily()
{
    const quint32 years = calcYearsTillPensionStart();
    const MasterData& record = employee().masterdata();
    for (const ChildVO& child : record.children()) {
        FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
        member.gender = memberGender(child.sex());
        member.age = child.age();
        const FamilyMemberDAO clone = agedClone(member, years);
        _family.vecFamilyMembers.push_back(member);
        if (clone.age < AGE_TRESHOLD)
            _familyFuture.vecFamilyMembers.push_back(clone);
    }
    if (isMarried()) {
        // The partner's age in whole decades, between 2 and 50.
        FamilyMemberDAO partner = FamilyMemberDAO::getUniqueInstance();
        partner.age = std::min(50, std::max(2, 10 * (mpAge() / 10)));
        partner.gender = memberGender(mpSex());
        partner.isPartner = true;
        _family.vecFamilyMembers.push_back(partner);
        _familyFuture.vecFamilyMembers.push_back(agedClone(partner, years));
    }
    refreshFamily();
}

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
    if (parsed.familiesHaveUids) {
        _family = std::move(content.family);
        _familyFuture = std::move(content.familyFuture);
    } else {
        LogSink::error(this, QStringLiteral("Saved families lack member ids; the record's families stay"));
    }
    refreshFamily();
    _usedIds = std::move(content.usedIds);
    _usedIdsFuture = std::move(content.usedIdsFuture);
    _overWriteValues = std::move(content.overWriteValues);
    _overWriteValuesFuture = std::move(content.overWriteValuesFuture);
    _selectedExpenses = std::move(content.selectedExpenses);
    _salary = content.salary;
    return true;
}

void QuorbService::initSelections()
{
    // The setters record again while the replay runs; walk copies.
    const ProgressText::Selections today = _usedIds;
    for (const auto& [id, value] : today)
        replaySelection(id, value, false);
    // Only what was recorded for the pension start itself: an entry copied
    // from a choice of today was already priced, projection included, by
    // today's replay, exactly as the first set-up priced it.
    const ProgressText::Selections future = _usedIdsFuture;
    for (const auto& [id, value] : future)
        if (isChosenForFuture(id))
            replaySelection(id, value, true);
    if (_salary >= 0)
        setSalary(_salary);
}

void QuorbService::replaySelection(int id, qint32 value, bool future)
{
    try {
        setSelection(id, value, future);
    } catch (const std::runtime_error& error) {
        // A saved option the price tables do not know (any more): only that
        // choice is dropped, so the next save keeps everything else.
        (future ? _usedIdsFuture : _usedIds).erase(id);
        LogSink::error(this, QStringLiteral("A saved choice (id %1) could not be replayed and is dropped: %2")
                               .arg(id)
                               .arg(QString::fromUtf8(error.what())));
    }
}

void QuorbService::setSelection(int id, qint32 value, bool future)
{
    if (value == ExpenseIDs::NULL_ID) {
        const auto operation = _functionMapping.find(id);
        if (operation == _functionMapping.end())
            return;
        const auto& typed = future ? _overWriteValuesFuture : _overWriteValues;
        const auto entry = typed.find(id);
        const double amount = entry == typed.end() ? std::numeric_limits<double>::quiet_NaN() : entry->second;
        (this->*operation->second)(amount, future);
        return;
    }
    Expenses& expenses = employee().expenses();
    const quint32 option = quint32(value);
    switch (id) {
    case ExpenseIDs::ID_PET: expenses.updatePetExpensesById(option, future); break;
    case ExpenseIDs::ID_VACATION:
        expenses.updateVacationExpenses(option, familyId(false), familyId(true), future);
        break;
    case ExpenseIDs::ID_HOUSING: expenses.updateHousingExpenses(option, familyId(false), familyId(true), future); break;
    case ExpenseIDs::ID_FAMILY:
        // Household pricing sets today's cost and its projection together;
        // today's replay has done it. Doing it again for the pension start
        // would overwrite a family cost typed for today.
        if (!future)
            expenses.updateFamilyExpensesById(familyId(false), familyId(true));
        break;
    case ExpenseIDs::ID_TRANSPORT: expenses.updateTransportExpensesById(option, future); break;
    default: break;
    }
}

// --- recording -------------------------------------------------------------

bool QuorbService::isChosenForFuture(int id) const
{
    const auto flag = _selectedExpenses.find(id);
    return flag != _selectedExpenses.end() && flag->second;
}

void QuorbService::setUsedIds(int expenseId, qint32 expenseIdValue, bool future)
{
    if (future) {
        _selectedExpenses[expenseId] = true;
        _usedIdsFuture[expenseId] = expenseIdValue;
        return;
    }
    _usedIds[expenseId] = expenseIdValue;
    // Until something is recorded for the pension start, today's choice of
    // an expense stands for it too.
    if (expenseId >= ExpenseIDs::ID_PET && expenseId <= ExpenseIDs::ID_PARTNER_FEMALE && !isChosenForFuture(expenseId))
        _usedIdsFuture[expenseId] = expenseIdValue;
}

void QuorbService::overWriteValue(int expenseId, double value, bool future)
{
    setUsedIds(expenseId, ExpenseIDs::NULL_ID, future);
    (future ? _overWriteValuesFuture : _overWriteValues)[expenseId] = value;
}

void QuorbService::overWriteIncome(int incomeId, double value, bool future)
{
    // An income is one amount whatever the mode, and the replay runs today's
    // records before those of the pension start and ids in ascending order.
    // Keeping only the last typed value of the amount lets the replay end on
    // it, as the session did. Ids 10 and 16 both set the first claim.
    forgetTypedValue(incomeId, !future);
    const int sibling = incomeId == ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION
        ? ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM
        : incomeId == ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM ? ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION
                                                                            : ExpenseIDs::NULL_ID;
    if (sibling != ExpenseIDs::NULL_ID) {
        forgetTypedValue(sibling, false);
        forgetTypedValue(sibling, true);
    }
    overWriteValue(incomeId, value, future);
}

void QuorbService::forgetTypedValue(int id, bool future)
{
    (future ? _usedIdsFuture : _usedIds).erase(id);
    (future ? _overWriteValuesFuture : _overWriteValues).erase(id);
}

void QuorbService::send(const QString& type)
{
    dispatchEvent(QuorbEvent(type));
}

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

QString QuorbService::mpSex() const
{
    return employee().masterdata().marriagePartnerSex();
}

QString QuorbService::sex() const
{
    const QString sex = employee().masterdata().sex();
    return sex == QLatin1String("w") ? QStringLiteral("f") : sex;
}

QString QuorbService::pensionAge() const
{
    const MasterData& record = employee().masterdata();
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
    return age() >= 27;
}

bool QuorbService::isOlderThan55YearsOld() const
{
    return age() >= 55;
}

bool QuorbService::isBetween27and55YearsOld() const
{
    const int years = age();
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
    return std::min(50, 10 * std::max(3, age() / 10));
}

double QuorbService::kVPVSatzInPercentageForVideo() const
{
    return employee().vorraussichtlichenKVPVSatzInProzent();
}

const QJsonObject& QuorbService::coreData() const
{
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
    return totalExpensesFuture();
}

double QuorbService::getPetExpense(bool future) const
{
    const Expenses& expenses = employee().expenses();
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
    return employee().versorgungsLuecke();
}

double QuorbService::getSupplyTargetClosingValue() const
{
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
    return _employee ? _employee->pensions().maximumDCAmount() : 0;
}

int QuorbService::minimumDCAmount() const
{
    return _employee ? _employee->pensions().minimumDCAmount() : 0;
}

int QuorbService::getSelectionForId(int id, bool future) const
{
    const auto& selections = future ? _usedIdsFuture : _usedIds;
    const auto entry = selections.find(id);
    return entry == selections.end() ? ExpenseIDs::NULL_ID : entry->second;
}

int QuorbService::getManualValueForId(int id, bool future) const
{
    const auto& typed = future ? _overWriteValuesFuture : _overWriteValues;
    const auto entry = typed.find(id);
    return entry == typed.end() ? 0 : FormatHelper::cutToInt(entry->second);
}

// --- expense setters -------------------------------------------------------
// The library raises an unknown option before anything is recorded or sent.

void QuorbService::setPetExpenseById(quint32 petID, bool future)
{
    employee().expenses().updatePetExpensesById(petID, future);
    setUsedIds(ExpenseIDs::ID_PET, qint32(petID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setPetExpense(double value, bool future)
{
    employee().expenses().updatePetExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_PET, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setVacationExpenseById(quint32 budgetID, bool future)
{
    employee().expenses().updateVacationExpenses(budgetID, familyId(false), familyId(true), future);
    setUsedIds(ExpenseIDs::ID_VACATION, qint32(budgetID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setVacationExpense(double value, bool future)
{
    employee().expenses().updateVacationExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_VACATION, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setHousingExpenseById(quint32 housingID, bool future)
{
    employee().expenses().updateHousingExpenses(housingID, familyId(false), familyId(true), future);
    setUsedIds(ExpenseIDs::ID_HOUSING, qint32(housingID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setHousingExpense(double value, bool future)
{
    employee().expenses().updateHousingExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_HOUSING, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setFamilyExpense(double value, bool future)
{
    employee().expenses().updateFamilyExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_FAMILY, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setTransportExpenseById(quint32 transportID, bool future)
{
    employee().expenses().updateTransportExpensesById(transportID, future);
    setUsedIds(ExpenseIDs::ID_TRANSPORT, qint32(transportID), future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setTransportExpense(double value, bool future)
{
    employee().expenses().updateTransportExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_TRANSPORT, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setPartnerExpenses(double value, bool future)
{
    employee().expenses().updateFamilyExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_PARTNER, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::setChildrenExpenses(double value, bool future)
{
    employee().expenses().updateFamilyExpensesByValue(value, future);
    overWriteValue(ExpenseIDs::ID_CHILDREN, value, future);
    send(QuorbEvent::EXPENSES_CHANGED);
}

// --- income setters --------------------------------------------------------

void QuorbService::setSalary(double value)
{
    employee().salary().setSalary(value);
    _salary = value;
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalIncome(double value, bool future)
{
    employee().salary().setAdditionalIncome(value);
    overWriteIncome(ExpenseIDs::ID_ADDITIONAL_INCOME, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSvPension(double value, bool future)
{
    employee().pensions().setSvPension(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_STATUTORY_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setOccupationalPension(double value, bool future)
{
    employee().pensions().setFirstClaimAmount(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setFirstClaimAmount(double value, bool future)
{
    employee().pensions().setFirstClaimAmount(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSecondClaimAmount(double value, bool future)
{
    employee().pensions().setSecClaimAmount(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setSecondClaimAmountTwo(double value, bool future)
{
    employee().pensions().setSecClaimAmountTwo(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalPensionMonthly(double value, bool future)
{
    employee().pensions().setAdditionalPensionMonthly(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_ADDITIONAL_MONTHLY_PENSION, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setAdditionalInvestmentAsPension(double value, bool future)
{
    employee().pensions().setAdditionalInvestmentAsPension(value);
    overWriteIncome(ExpenseIDs::ID_INCOME_CAPTIAL_SERVICES, value, future);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::setPreviousKapitalWandlungAsPension(double value)
{
    employee().pensions().setPreviousKapitalWandlungAsPension(value);
    send(QuorbEvent::INCOME_CHANGED);
}

void QuorbService::updateConversionValue(double conversionValue)
{
    employee().pensions().setOnwardWandlung(conversionValue);
}

// --- pricing ---------------------------------------------------------------

double QuorbService::calcExpensesById(int expenseId, bool future, quint32 option) const
{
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
        scratch.updateVacationExpenses(option, familyId(false), familyId(true), false);
        present = scratch.getVacationExpenses();
        projected = scratch.getVacationExpensesFuture();
        break;
    case ExpenseIDs::ID_HOUSING:
        scratch.updateHousingExpenses(option, familyId(false), familyId(true), false);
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
        quint32 household = calcFamilyID(adults, children);
        quint32 householdFuture = familyId(true);
        if (expenseId == ExpenseIDs::ID_PARTNER)
            household = householdFuture = calcFamilyID(option, 0);
        else if (expenseId == ExpenseIDs::ID_CHILDREN)
            household = householdFuture = calcFamilyID(adults, option);
        scratch.updateFamilyExpensesById(household, householdFuture);
        present = scratch.getFamilyExpenses();
        projected = scratch.getFamilyExpensesFuture();
        break;
    }
    default: return 0;
    }
    return rounded(future ? projected : present);
}

// --- families --------------------------------------------------------------

FamilyDAO& QuorbService::getFamily(bool future)
{
    return future ? _familyFuture : _family;
}

const FamilyDAO& QuorbService::getFamily(bool future) const
{
    return future ? _familyFuture : _family;
}

quint32 QuorbService::getNumAdults(bool future) const
{
    const auto& members = getFamily(future).vecFamilyMembers;
    return std::any_of(members.begin(), members.end(), [](const auto& m) { return m.isPartner; }) ? 2 : 1;
}

quint32 QuorbService::getNumChildren(bool future) const
{
    // A partner is an adult of the household whatever the age says.
    const auto& members = getFamily(future).vecFamilyMembers;
    return quint32(
        std::count_if(members.begin(), members.end(), [](const auto& m) { return !m.isPartner && !m.isAdult(); }));
}

quint32 QuorbService::calcFamilyID(quint32 numAdults, quint32 numChildren)
{
    return 10 * numAdults + std::min<quint32>(5, numChildren);
}

quint32 QuorbService::familyId(bool future) const
{
    return calcFamilyID(getNumAdults(future), getNumChildren(future));
}

quint32 QuorbService::calcYearsTillPensionStart() const
{
    // A start already past counts as now: no negative years, no wrap-around.
    const int years = employee().masterdata().regelRentenbeginnDumbDate().year - Today::today().year;
    return years > 0 ? quint32(years) : 0;
}

FamilyMemberDAO QuorbService::agedClone(const FamilyMemberDAO& member, quint32 years)
{
    FamilyMemberDAO clone = member.getClone();
    clone.age += years;
    return clone;
}

void QuorbService::refreshFamily()
{
    calcFamilyExpenses();
    send(QuorbEvent::REQUEST_FAMILY_SYNC);
}

void QuorbService::calcFamilyExpenses()
{
    const quint32 today = familyId(false);
    const quint32 atStart = familyId(true);
    employee().expenses().updateFamilyExpensesById(today, atStart);
    setUsedIds(ExpenseIDs::ID_FAMILY, qint32(today), false);
    setUsedIds(ExpenseIDs::ID_FAMILY, qint32(atStart), true);
    // Housing and vacation are priced by household: choices of today follow
    // the family; a typed value (-1) stays.
    auto repriceToday = [this](int id, quint32 defaultOption, void (QuorbService::*set)(quint32, bool)) {
        const auto entry = _usedIds.find(id);
        if (entry == _usedIds.end())
            (this->*set)(defaultOption, false);
        else if (entry->second != ExpenseIDs::NULL_ID)
            (this->*set)(quint32(entry->second), false);
    };
    repriceToday(ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_FLAT_RENTED, &QuorbService::setHousingExpenseById);
    repriceToday(ExpenseIDs::ID_VACATION, ExpenseIDs::VACATION_LOW_BUDGET, &QuorbService::setVacationExpenseById);
    send(QuorbEvent::EXPENSES_CHANGED);
}

void QuorbService::syncPresentAndFutureFamily()
{
    const quint32 years = calcYearsTillPensionStart();
    std::vector<FamilyMemberDAO> future;
    for (const auto& member : _family.vecFamilyMembers) {
        FamilyMemberDAO clone = agedClone(member, years);
        if (clone.isPartner || clone.age < AGE_TRESHOLD)
            future.push_back(std::move(clone));
    }
    _familyFuture.vecFamilyMembers = std::move(future);
    refreshFamily();
}

void QuorbService::addChild(double age, int gender, bool future)
{
    if (gender < 1 || gender > 4)
        throw std::invalid_argument("Unknown family member code " + std::to_string(gender));
    FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
    member.gender = (gender == 1 || gender == 3) ? QStringLiteral("m") : QStringLiteral("f");
    member.isPartner = gender >= 3;
    member.age = member.isPartner ? 31 : age;
    if (future) {
        _familyFuture.vecFamilyMembers.push_back(member);
    } else {
        FamilyMemberDAO clone = agedClone(member, calcYearsTillPensionStart());
        _family.vecFamilyMembers.push_back(member);
        if (clone.isPartner || clone.age < AGE_TRESHOLD)
            _familyFuture.vecFamilyMembers.push_back(std::move(clone));
    }
    calcFamilyExpenses();
    send(QuorbEvent::FAMILY_CHANGED);
}

void QuorbService::removeChild(int index, bool future)
{
    FamilyDAO& family = getFamily(future);
    const auto position = memberAt(family, index);
    const QString uid = position->uid;
    family.vecFamilyMembers.erase(position);
    if (!future && !uid.isNull())
        std::erase_if(_familyFuture.vecFamilyMembers, [&uid](const auto& m) { return m.uid == uid; });
    calcFamilyExpenses();
    send(QuorbEvent::FAMILY_CHANGED);
}

void QuorbService::editChildAge(int index, double age, bool future)
{
    memberAt(getFamily(future), index)->age = age;
    calcFamilyExpenses();
    send(QuorbEvent::FAMILY_CHANGED);
}
