#pragma once

#include "calculator/CalcListDataVO.h"

#include <functional>
#include <optional>

class CalculatorModel;
class QuorbService;

// The family rules of the calculator panel: the member rows of the family
// list follow the pension service's family of the current mode; the user
// adds a member by picking a gender, steps a child's age and deletes a
// member, each written to the service at once. Also keeps, per mode, whether
// the family total is set by hand. Lists are shown through the mediator.
//
// The family list reads: editable total, placeholder, "me", the members in
// the service's order, and an add-new row while the limits allow one.
class CalcFamilyEditor
{
public:
    static constexpr int MAX_CHILDREN = 5;
    static constexpr int MAX_CHILD_AGE = 18;

    struct Hooks
    {
        std::function<void(const CalcListPtr&)> showList;
        std::function<void()> refreshValues;
    };

    CalcFamilyEditor(CalculatorModel& model, QuorbService& service, Hooks hooks);

    CalcListNode familyCategory() const;
    CalcListPtr familyList() const;

    // Rebuilds the member rows from the service's family of `future`. The
    // hand-set flag of the mode last built is taken from the rows first,
    // unless `fromService` (a set-up): then both modes' flags come from the
    // service's choices.
    void rebuild(bool future, bool fromService);
    void addNewFamilyItem(int gender, double age);
    void removeFamilyItem(const CalcListNode& vo);
    void renumber(const CalcList& list) const;
    // Appends an add-new row to a list with a placeholder when none is there
    // and a member can still be added.
    void offerAddNew(const CalcListPtr& list) const;
    bool canAddPartner() const;
    bool canAddChild() const;
    // A list of gender choices, a member's gender node or its editor: the
    // rebuild replaces the rows such lists hang below.
    static bool hangsBelowFamilyRow(const CalcListPtr& list);
    // The list to show instead of `asked` when leaving `shown`.
    CalcListPtr navigate(const CalcListPtr& shown, const CalcListPtr& asked) const;

    // Taps on family rows (kind 4 and kind 5).
    void onAddNewRowTap(const CalcListNode& row);
    void onGenderTap(const CalcListNode& choice, bool future);
    void onAgeStep(const CalcListNode& editor, int delta, bool future);
    // The member goes; the mediator then goes back.
    void onDelete(const CalcListNode& editor, bool future);

    // A stepped family total: the other rows of the shown list leave the sum.
    void setAside(const CalcListNode& total, const CalcListPtr& shown) const;
    void countAgain() const;

    bool handSet(bool future) const { return _familySumConfig[future ? 1 : 0].value_or(false); }

    // The member code of a service member: 1 boy, 2 girl, 3 male and 4 female partner.
    static int genderCode(bool isPartner, const QString& gender);

private:
    CalcListNode makeGenderNode(int gender) const;
    // The service's index of the member a row shows; none for a row that is
    // no longer in the family list.
    std::optional<int> serviceIndex(const CalcListNode& row) const;
    int countSelected(std::initializer_list<int> genders) const;

    CalculatorModel& _model;
    QuorbService& _service;
    Hooks _hooks;
    std::optional<bool> _familySumConfig[2];
    std::optional<bool> _lastBuiltFuture;
};
