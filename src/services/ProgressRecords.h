#pragma once

#include "services/ProgressText.h"

#include <array>
#include <optional>

// What the pension service notes for the saved progress: per mode (today,
// pension start) the selection and the typed value of each expense or income
// id, the ids chosen for the pension start, and the typed salary. It records
// by the rules of the progress; the service changes the model.
class ProgressRecords
{
public:
    // What one mode records.
    struct Mode
    {
        ProgressText::Selections selections; // id -> option id, family id, or NULL_ID
        ProgressText::Values typedValues;    // id -> euro amount typed by the user
    };

    const Mode& mode(bool future) const { return _modes[size_t(future)]; }

    // The recorded selection, std::nullopt when there is none.
    std::optional<qint32> selection(qint32 id, bool future) const;
    // The typed value, std::nullopt when there is none.
    std::optional<double> typedValue(qint32 id, bool future) const;
    // True once something was recorded for the id in the pension-start mode.
    bool isChosenForFuture(qint32 id) const;
    // -1 while none is set.
    double salary() const { return _salary; }

    // A selection; today's choice of an expense (ids 1 to 8) also stands for
    // the pension start until something is recorded there.
    void recordSelection(qint32 id, qint32 value, bool future);
    // A typed value, with NULL_ID as the selection beside it.
    void recordTypedValue(qint32 id, double value, bool future);
    // A typed income. An income is one amount whatever the mode, so only its
    // last typed value is kept (ids 10 and 16 both set the first claim).
    void recordIncome(qint32 id, double value, bool future);
    void recordSalary(double value) { _salary = value; }
    // Drops a selection that can no longer be replayed.
    void dropSelection(qint32 id, bool future);

    // The records as the progress text holds them, with the families beside.
    ProgressText::Content content(const FamilyDAO& family, const FamilyDAO& familyFuture) const;
    // Replaces every record by those of a read progress.
    void restore(ProgressText::Content&& content);
    void clear();

private:
    void forget(qint32 id, bool future);

    std::array<Mode, 2> _modes;
    ProgressText::Flags _chosenForFuture;
    double _salary = -1;
};
