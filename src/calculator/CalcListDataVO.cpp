/*
 * Holds the state and amounts of one list row and adds the amounts up from the leaves of its tree.
 * The setters store a field and then send an event on the node, so rows that listen can follow.
 * refreshValues goes depth first and writes its results through setValue, so computed sums are
 * announced like any other amount. Children are held strongly and parents weakly, so the links
 * form no ownership cycle.
 */
#include "calculator/CalcListDataVO.h"

#include "calculator/CalcSideBarEvent.h"

#include <cmath>

namespace {

int nextNodeId()
{
    static int counter = 0;
    return counter++;
}

// An amount not yet set is NaN and would turn the whole sum into NaN, so it counts as 0.
double amountOf(const CalcListDataVO& node)
{
    return std::isnan(node.value()) ? 0 : node.value();
}

} // namespace

CalcListDataVO::CalcListDataVO() : _id(nextNodeId()) {}

QString CalcListDataVO::breadCrumbLabel() const
{
    return alternativeLabelForBreadCrumb.isEmpty() ? label : alternativeLabelForBreadCrumb;
}

void CalcListDataVO::notify(const QString& type)
{
    dispatchEvent(CalcSideBarEvent(type));
}

void CalcListDataVO::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER);
}

void CalcListDataVO::setIgnoreForSumCounting(bool ignore)
{
    if (_ignoreForSumCounting == ignore)
        return;
    _ignoreForSumCounting = ignore;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER);
}

void CalcListDataVO::setValue(double value)
{
    _value = value;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE);
}

void CalcListDataVO::setValueBrutto(double value)
{
    _valueBrutto = value;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE);
}

void CalcListDataVO::setValueNetto(double value)
{
    _valueNetto = value;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE);
}

void CalcListDataVO::setStepperCount(int count)
{
    _stepperCount = count;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER);
}

void CalcListDataVO::setAge(int age)
{
    _age = age;
    notify(CalcSideBarEvent::UPDATE_ITEM_RENDERER);
}

void CalcListDataVO::setParent(const CalcListNode& parent)
{
    _parent = parent;
    if (!children)
        return;
    // shared_from_this needs a node already owned by a shared_ptr, so a node with a children list
    // must not be given a parent before that.
    const CalcListNode self = shared_from_this();
    for (const CalcListNode& child : *children)
        child->setParent(self);
}

void CalcListDataVO::forceUpdateRenderer()
{
    dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::UPDATE_ITEM_RENDERER, true));
}

void CalcListDataVO::refreshValues()
{
    if (!children)
        return;
    const bool isFamily = uniqueIdentifier == FAM_CAT_ITEM;
    double sum = 0;
    // For a family node this starts false, so there noCountedMember alone decides whether the
    // editable totals are written.
    bool nothingChosen = !isFamily;
    bool noCountedMember = true;
    std::vector<CalcListDataVO*> editableTotals;

    for (const CalcListNode& child : *children) {
        // Children first: their amounts have to be current before they are added here.
        child->refreshValues();
        switch (child->customRendererType) {
        case CUSTOM_RENDERER_TYPE_BASE:
        case CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM:
            if (child->selected()) {
                sum += amountOf(*child);
                nothingChosen = false;
            } else if (child->goDeeper) {
                // Counts unselected but leaves nothingChosen alone. In a plain list, 100 selected
                // plus 50 from a deeper node gives 150 for an editable total; with the 50 alone
                // that total keeps its amount.
                sum += amountOf(*child);
            }
            if (child->customRendererType == CUSTOM_RENDERER_TYPE_BASE && child->uniqueIdentifier == FAM_ME_ITEM &&
                !child->ignoreForSumCounting())
                noCountedMember = false;
            break;
        case CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM:
            if (child->hasChildren() && !child->ignoreForSumCounting()) {
                sum += amountOf(*child);
                noCountedMember = false;
            }
            break;
        case CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL:
            if (child->hasChildren())
                sum += amountOf(*child);
            break;
        case CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE:
            editableTotals.push_back(child.get());
            break;
        case CUSTOM_RENDERER_TYPE_TOTAL:
            // Gets the sum of the rows before it, so its place in the list matters.
            child->setValue(sum);
            break;
        default:
            break;
        }
    }

    // Editable totals wait for the full sum, wherever they stand in the list.
    if (!nothingChosen && (!isFamily || !noCountedMember))
        for (CalcListDataVO* total : editableTotals)
            total->setValue(sum);

    if (!goDeeper)
        return;
    // Below, a plain node with nothing chosen takes the first editable total, else its last
    // child's amount, such as that of a closing total row.
    if (customRendererType == CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM)
        setValue(sum);
    else if (isFamily)
        setValue(editableTotals.empty() ? 0 : amountOf(*editableTotals.front()));
    else if (!nothingChosen)
        setValue(sum);
    else if (!editableTotals.empty())
        setValue(amountOf(*editableTotals.front()));
    else if (!children->empty())
        setValue(amountOf(*children->back()));
}
