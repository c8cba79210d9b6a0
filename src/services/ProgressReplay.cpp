#include "services/ProgressReplay.h"

#include "platform/LogSink.h"
#include "quorbmath/api/Expenses.h"
#include "services/ExpenseIDs.h"
#include "services/ProgressRecords.h"
#include "services/QuorbFamilies.h"
#include "services/QuorbService.h"

#include <limits>
#include <stdexcept>

namespace {

using Setter = void (QuorbService::*)(double, bool);

// The setters through which typed values are replayed. Ids 6 and 7 have no
// entry: their typed values are not replayed.
const std::pair<qint32, Setter> TYPED_VALUE_SETTERS[] = {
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

} // namespace

ProgressReplay::ProgressReplay(QuorbService& service, ProgressRecords& records, const QuorbFamilies& families,
                               Expenses& expenses)
    : _service(service)
    , _records(records)
    , _families(families)
    , _expenses(expenses)
{
}

void ProgressReplay::run()
{
    // The setters record again while the replay runs; walk copies.
    const ProgressText::Selections today = _records.mode(false).selections;
    for (const auto& [id, value] : today)
        replay(id, value, false);
    // Only what was recorded for the pension start itself: an entry copied
    // from a choice of today was already priced, projection included, by
    // today's replay, exactly as the first set-up priced it.
    const ProgressText::Selections future = _records.mode(true).selections;
    for (const auto& [id, value] : future)
        if (_records.isChosenForFuture(id))
            replay(id, value, true);
    if (_records.salary() >= 0)
        _service.setSalary(_records.salary());
}

void ProgressReplay::replay(qint32 id, qint32 value, bool future)
{
    try {
        if (value == ExpenseIDs::NULL_ID)
            replayTypedValue(id, future);
        else
            replaySelection(id, quint32(value), future);
    } catch (const std::runtime_error& error) {
        _records.dropSelection(id, future);
        LogSink::error(&_service, QStringLiteral("A saved choice (id %1) could not be replayed and is dropped: %2")
                                    .arg(id)
                                    .arg(QString::fromUtf8(error.what())));
    }
}

void ProgressReplay::replayTypedValue(qint32 id, bool future)
{
    for (const auto& [settable, setter] : TYPED_VALUE_SETTERS) {
        if (settable == id) {
            const double amount =
                _records.typedValue(id, future).value_or(std::numeric_limits<double>::quiet_NaN());
            (_service.*setter)(amount, future);
            return;
        }
    }
}

void ProgressReplay::replaySelection(qint32 id, quint32 option, bool future)
{
    // The library call alone: it records nothing and sends nothing.
    const quint32 today = _families.familyId(false);
    const quint32 atStart = _families.familyId(true);
    switch (id) {
    case ExpenseIDs::ID_PET: _expenses.updatePetExpensesById(int(option), future); break;
    case ExpenseIDs::ID_VACATION: _expenses.updateVacationExpenses(int(option), today, atStart, future); break;
    case ExpenseIDs::ID_HOUSING: _expenses.updateHousingExpenses(int(option), today, atStart, future); break;
    case ExpenseIDs::ID_FAMILY:
        // Household pricing sets today's cost and its projection together;
        // today's replay has done it. Doing it again for the pension start
        // would overwrite a family cost typed for today.
        if (!future)
            _expenses.updateFamilyExpensesById(today, atStart);
        break;
    case ExpenseIDs::ID_TRANSPORT: _expenses.updateTransportExpensesById(int(option), future); break;
    default: break;
    }
}
