/*
 * Keeps the user's choices and typed amounts in two parallel sets of maps, index 0 for today and 1
 * for the pension start, so a bool picks the set. Recording today's choice of an expense also
 * fills the pension start until that side gets its own entry, which a separate flag map remembers.
 * Incomes are handled differently: one amount survives across both modes. The whole state can be
 * exported to a progress content and replaced from one.
 */
#include "services/ProgressRecords.h"

#include "services/ExpenseIDs.h"

std::optional<qint32> ProgressRecords::selection(qint32 id, bool future) const
{
    const auto& selections = mode(future).selections;
    const auto entry = selections.find(id);
    return entry == selections.end() ? std::nullopt : std::optional<qint32>(entry->second);
}

std::optional<double> ProgressRecords::typedValue(qint32 id, bool future) const
{
    const auto& typed = mode(future).typedValues;
    const auto entry = typed.find(id);
    return entry == typed.end() ? std::nullopt : std::optional<double>(entry->second);
}

bool ProgressRecords::isChosenForFuture(qint32 id) const
{
    const auto flag = _chosenForFuture.find(id);
    return flag != _chosenForFuture.end() && flag->second;
}

// The flag is what separates an own choice from a copied one. Example: option 2 for id 1 today
// writes 2 to both modes; option 3 for the pension start then sets the flag, so a later option 4
// today leaves that 3 alone.
void ProgressRecords::recordSelection(qint32 id, qint32 value, bool future)
{
    if (future)
        _chosenForFuture[id] = true;
    _modes[size_t(future)].selections[id] = value;
    const bool expense = id >= ExpenseIDs::ID_PET && id <= ExpenseIDs::ID_PARTNER_FEMALE;
    if (!future && expense && !isChosenForFuture(id))
        _modes[size_t(true)].selections[id] = value;
}

void ProgressRecords::recordTypedValue(qint32 id, double value, bool future)
{
    // For today's expense this also copies NULL_ID to the pension start, but the amount below goes
    // only into the mode it was typed for.
    recordSelection(id, ExpenseIDs::NULL_ID, future);
    _modes[size_t(future)].typedValues[id] = value;
}

void ProgressRecords::recordIncome(qint32 id, double value, bool future)
{
    // The replay runs today's records before those of the pension start and
    // ids in ascending order; keeping only the last typed value of the amount
    // lets it end on that value, as the session did.
    forget(id, !future);
    qint32 sibling = ExpenseIDs::NULL_ID;
    if (id == ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION)
        sibling = ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM;
    else if (id == ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM)
        sibling = ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION;
    if (sibling != ExpenseIDs::NULL_ID) {
        // Both modes of the sibling go, because a leftover there would be replayed too and could
        // overwrite the newer amount. The id's own entry in the current mode needs no erasing, as
        // it is overwritten below.
        forget(sibling, false);
        forget(sibling, true);
    }
    recordTypedValue(id, value, future);
}

void ProgressRecords::dropSelection(qint32 id, bool future)
{
    // The typed value and the pension-start flag stay. ProgressReplay calls this while walking a
    // copy of the selections, so erasing here does not disturb its loop.
    _modes[size_t(future)].selections.erase(id);
}

void ProgressRecords::forget(qint32 id, bool future)
{
    Mode& records = _modes[size_t(future)];
    records.selections.erase(id);
    records.typedValues.erase(id);
}

ProgressText::Content ProgressRecords::content(const FamilyDAO& family, const FamilyDAO& familyFuture) const
{
    ProgressText::Content content;
    content.usedIds = mode(false).selections;
    content.usedIdsFuture = mode(true).selections;
    content.overWriteValues = mode(false).typedValues;
    content.overWriteValuesFuture = mode(true).typedValues;
    content.family = family;
    content.familyFuture = familyFuture;
    content.selectedExpenses = _chosenForFuture;
    content.salary = _salary;
    return content;
}

void ProgressRecords::restore(ProgressText::Content&& content)
{
    // The index order must match size_t(future): 0 is today, 1 the pension start. The maps are
    // moved out of the content, and its families are not taken over.
    _modes[0] = Mode{std::move(content.usedIds), std::move(content.overWriteValues)};
    _modes[1] = Mode{std::move(content.usedIdsFuture), std::move(content.overWriteValuesFuture)};
    _chosenForFuture = std::move(content.selectedExpenses);
    _salary = content.salary;
}

void ProgressRecords::clear()
{
    _modes = {};
    _chosenForFuture.clear();
    // -1 marks an unset salary; the replay sets only values from 0 up.
    _salary = -1;
}
