/*
 * Removes from a read progress the amounts that cannot be kept and returns one text line per
 * removal. Each mode's two maps are cleaned together: bad typed amounts go first, then the
 * selections that only made sense with such an amount. The salary follows, by the same limits. The
 * content is changed in place, so it has to pass through here before its records are replayed.
 */
#include "services/ProgressBounds.h"

#include "quorbmath/api/MasterData.h"
#include "services/ExpenseIDs.h"

#include <cmath>
#include <set>

namespace {

bool isExpense(qint32 id)
{
    return id >= ExpenseIDs::ID_PET && id <= ExpenseIDs::ID_PARTNER_FEMALE;
}

// An expense without a typed amount falls back to its price; an income has
// no such fallback and would compute with NaN.
bool acceptable(qint32 id, double value)
{
    return ProgressBounds::isAmount(value) || (std::isnan(value) && isExpense(id));
}

void keepMode(ProgressText::Selections& selections, ProgressText::Values& typed, const char* mode, QStringList& dropped)
{
    // Ids whose amount was erased above. The selection loop needs them to drop the matching
    // selection without logging the same loss twice.
    std::set<qint32> left;
    for (auto it = typed.begin(); it != typed.end();) {
        if (acceptable(it->first, it->second)) {
            ++it;
            continue;
        }
        dropped << QStringLiteral("the %1 typed amount of id %2 (%3)").arg(mode).arg(it->first).arg(it->second);
        left.insert(it->first);
        it = typed.erase(it);
    }
    // "Typed by hand" without its amount: the id is as if never typed.
    for (auto it = selections.begin(); it != selections.end();) {
        const bool typedByHand = it->second == ExpenseIDs::NULL_ID;
        // An expense marked as typed but with no amount entry stays, since its replay passes NaN
        // and gets the price; recordSelection creates such entries when it copies today's typed
        // mark to the pension start. An income in that state goes.
        const bool unreplayable = typedByHand && !typed.count(it->first) && (left.count(it->first) || !isExpense(it->first));
        if (!unreplayable) {
            ++it;
            continue;
        }
        if (!left.count(it->first))
            dropped << QStringLiteral("the %1 typed value of id %2 without an amount").arg(mode).arg(it->first);
        it = selections.erase(it);
    }
}

} // namespace

bool ProgressBounds::isAmount(double value)
{
    return std::isfinite(value) && value >= 0 && value <= MasterData::MAX_RECORD_AMOUNT;
}

QStringList ProgressBounds::keepWithinBounds(ProgressText::Content& content)
{
    QStringList dropped;
    keepMode(content.usedIds, content.overWriteValues, "today's", dropped);
    keepMode(content.usedIdsFuture, content.overWriteValuesFuture, "pension start's", dropped);
    // -1 means no salary was typed and would fail isAmount, so it is let through without a log
    // line.
    if (content.salary != -1 && !isAmount(content.salary)) {
        dropped << QStringLiteral("the typed salary (%1)").arg(content.salary);
        content.salary = -1;
    }
    return dropped;
}
