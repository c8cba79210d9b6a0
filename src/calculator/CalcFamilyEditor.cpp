/*
 * Keeps the member rows of the family list in step with the service's family. A rebuild carries
 * the service's members into rows; the tap handlers go the other way, changing a row and the
 * service together and then asking for a redraw through the hooks. A member is three levels deep:
 * an add-new row, its selected gender node, and the age editor below that. Row and service member
 * are tied only by position, so rows have to stay in the service's order and be renumbered
 * whenever one comes or goes.
 */
#include "calculator/CalcFamilyEditor.h"

#include "calculator/CalculatorModel.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbService.h"

#include <algorithm>
#include <cmath>

namespace {

using VO = CalcListDataVO;

// A row with a picked gender: an add-new row whose choices are still open
// holds no member yet.
bool isMemberRow(const CalcListDataVO& node)
{
    return node.customRendererType == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM && node.hasChildren() &&
           std::any_of(node.children->begin(), node.children->end(), [](const CalcListNode& c) { return c->selected(); });
}

// An add-new row is in one of three states: empty (no children), open (children, none selected) or
// a member (a child selected). Only the last one is numbered and has a counterpart in the service.
bool hasOpenChoices(const CalcListDataVO& node)
{
    return node.customRendererType == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM && node.hasChildren() &&
           !isMemberRow(node);
}

bool isEmptyAddNewRow(const CalcListDataVO& node)
{
    return node.customRendererType == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM && !node.hasChildren();
}

// `node` must not refer to an element of `list` itself: std::remove shifts the elements while it
// still compares against it. The callers pass a pointer held elsewhere.
void eraseNode(CalcList& list, const CalcListNode& node)
{
    list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

} // namespace

CalcFamilyEditor::CalcFamilyEditor(CalculatorModel& model, QuorbService& service, Hooks hooks)
    : _model(model), _service(service), _hooks(std::move(hooks))
{
}

// Relies on the family being the first outgoing category and on that list not being empty.
CalcListNode CalcFamilyEditor::familyCategory() const
{
    return _model.listOutgoing()->front();
}

CalcListPtr CalcFamilyEditor::familyList() const
{
    return familyCategory()->children;
}

// Whatever is not "f" counts as male, an empty text included.
int CalcFamilyEditor::genderCode(bool isPartner, const QString& gender)
{
    const bool female = gender == QLatin1String("f");
    if (isPartner)
        return female ? VO::GENDER_ADULT_FEMALE : VO::GENDER_ADULT_MALE;
    return female ? VO::GENDER_CHILD_FEMALE : VO::GENDER_CHILD_MALE;
}

void CalcFamilyEditor::rebuild(bool future, bool fromService)
{
    const QString meLabel = CalculatorModel::text(QStringLiteral("@strings/calcCategoryMe"));
    bool rowFlag = true;
    // Iterates over a copy because removeFamilyItem erases from the real list during the loop.
    const CalcList copy = *familyList();
    for (const CalcListNode& node : copy) {
        if (node->label == meLabel)
            rowFlag = node->ignoreForSumCounting();
        // Choices offered for the family before the rebuild may not fit the
        // one after it: they close, and the row offers anew when tapped.
        if (hasOpenChoices(*node))
            node->children.reset();
        if (isMemberRow(*node))
            removeFamilyItem(node);
    }
    if (fromService) {
        // A new login: nothing of the previous user's rows counts.
        for (bool mode : {false, true})
            _familySumConfig[mode ? 1 : 0] =
                _service.getSelectionForId(ExpenseIDs::ID_FAMILY, mode) == ExpenseIDs::NULL_ID &&
                _service.getManualValueForId(ExpenseIDs::ID_FAMILY, mode) > 0;
    } else {
        // The rows still show the mode built before, so their flag is stored under that mode, not
        // the new one. Switching from current to future saves slot 0 here and applies slot 1
        // below; _lastBuiltFuture may therefore change only after this line.
        _familySumConfig[_lastBuiltFuture.value_or(future) ? 1 : 0] = rowFlag;
    }
    _lastBuiltFuture = future;

    for (const FamilyMemberDAO& member : _service.getFamily(future).vecFamilyMembers)
        addNewFamilyItem(genderCode(member.isPartner, member.gender), member.age);

    const bool flag = handSet(future);
    // The total and the other rows are never counted together: when set by hand, the total counts
    // and the rest is ignored, otherwise the reverse.
    for (const CalcListNode& node : *familyList())
        node->setIgnoreForSumCounting(node->uniqueIdentifier == VO::FAM_SUB_TOTAL ? !flag : flag);
}

CalcListNode CalcFamilyEditor::makeGenderNode(int gender) const
{
    const CalcListPtr list = familyList();
    auto gnode = CalculatorModel::getOutgoingDummyData(
        CalculatorModel::getGenderIcon(gender), CalculatorModel::getGenderLabel(gender), true, true, false, false, 0,
        nullptr, list, VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL, 0);
    gnode->gender = gender;
    gnode->setSelected(true);
    return gnode;
}

// Fills the first empty add-new row if there is one, so it keeps its place, and otherwise inserts
// a new row. Row, gender node and editor are linked by hand here, since the handlers later climb
// from the editor to the row through parent().
void CalcFamilyEditor::addNewFamilyItem(int gender, double age)
{
    const CalcListNode family = familyCategory();
    const CalcListPtr list = familyList();
    CalcListNode row;
    for (const CalcListNode& node : *list)
        if (isEmptyAddNewRow(*node)) {
            row = node;
            break;
        }
    const bool reused = bool(row);
    if (!reused)
        row = CalculatorModel::getAddNewItem(
            _model.listOutgoing(), CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamilyAddNew")),
            CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamilyAddNewBreadCrumbLabel")));
    row->setParent(family);

    CalcListNode gnode = makeGenderNode(gender);
    gnode->setParent(row);
    row->children = std::make_shared<CalcList>(CalcList{gnode});
    CalcListPtr editor = CalculatorModel::getVectorListForEditChild(row->children, gender, gnode);
    // A NaN age becomes 0 and fractions are dropped, so 7.9 gives 7.
    editor->front()->setAge(int(std::trunc(std::isnan(age) ? 0 : age)));
    editor->front()->setSelected(true);
    gnode->children = editor;

    if (!reused) {
        // After the last member row, else after "me": never above the total.
        auto at = list->end();
        for (auto it = list->begin(); it != list->end(); ++it)
            if (isMemberRow(**it) || (*it)->uniqueIdentifier == VO::FAM_ME_ITEM)
                at = it + 1;
        list->insert(at, row);
    }
    // Numbering needs the row in the list with its gender selected. The limits checked by
    // offerAddNew also count that selection, so the new member is already included.
    renumber(*list);
    offerAddNew(list);
}

void CalcFamilyEditor::removeFamilyItem(const CalcListNode& vo)
{
    const CalcListNode parent = vo->parent();
    if (!parent || !parent->children)
        return;
    eraseNode(*parent->children, vo);
    renumber(*parent->children);
}

// Numbers start at 1 and skip rows that are no members: for "me", A, B and an empty add-new row, A
// gets 1 and B gets 2. Skipped rows keep the number they had.
void CalcFamilyEditor::renumber(const CalcList& list) const
{
    int index = 1;
    for (const CalcListNode& node : list)
        if (isMemberRow(*node))
            node->listIndex = index++;
}

// Looks at the gender nodes one level below the family rows. Open choices are not selected and so
// do not count against the limits.
int CalcFamilyEditor::countSelected(std::initializer_list<int> genders) const
{
    int n = 0;
    for (const CalcListNode& row : *familyList()) {
        if (!row->children)
            continue;
        for (const CalcListNode& child : *row->children)
            if (child->selected() && std::find(genders.begin(), genders.end(), child->gender) != genders.end())
                ++n;
    }
    return n;
}

bool CalcFamilyEditor::canAddPartner() const
{
    return countSelected({VO::GENDER_ADULT_MALE, VO::GENDER_ADULT_FEMALE}) == 0;
}

bool CalcFamilyEditor::canAddChild() const
{
    // Fewer than five: a record with more children never gets another.
    return countSelected({VO::GENDER_CHILD_MALE, VO::GENDER_CHILD_FEMALE}) < MAX_CHILDREN;
}

void CalcFamilyEditor::offerAddNew(const CalcListPtr& list) const
{
    if (!list || list->empty())
        return;
    // The placeholder marks the list as one that takes an add-new row; lists without it are left
    // alone.
    const bool hasPlaceholder = std::any_of(list->begin(), list->end(), [](const CalcListNode& n) {
        return n->customRendererType == VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER;
    });
    if (!hasPlaceholder)
        return;
    if (std::any_of(list->begin(), list->end(), [](const CalcListNode& n) { return isEmptyAddNewRow(*n); }))
        return;
    if (!canAddChild() && !canAddPartner())
        return;
    // `first` refers into the list, so both its parents are read before push_back, which may move
    // the elements.
    const CalcListNode& first = list->front();
    CalcListNode row = CalculatorModel::getAddNewItem(
        first->parentList(), CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamilyAddNew")),
        CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamilyAddNewBreadCrumbLabel")));
    row->setParent(first->parent());
    list->push_back(row);
}

bool CalcFamilyEditor::hangsBelowFamilyRow(const CalcListPtr& list)
{
    if (!list || list->empty())
        return false;
    const int kind = list->front()->customRendererType;
    return kind == VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL || kind == VO::CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM;
}

// Turns the row's number into a zero-based index, so listIndex 3 gives 2. This holds only while
// renumber has run since the last change to the rows.
std::optional<int> CalcFamilyEditor::serviceIndex(const CalcListNode& row) const
{
    const CalcListPtr list = familyList();
    if (!row || std::find(list->begin(), list->end(), row) == list->end() || !isMemberRow(*row))
        return std::nullopt;
    return row->listIndex - 1;
}

CalcListPtr CalcFamilyEditor::navigate(const CalcListPtr& shown, const CalcListPtr& asked) const
{
    if (!shown || shown->empty())
        return asked;
    const CalcListNode& first = shown->front();
    if (first->customRendererType == VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL) {
        const bool picked =
            std::any_of(shown->begin(), shown->end(), [](const CalcListNode& n) { return n->selected(); });
        // Left without a pick, the row loses its choices and is empty again, so the next tap
        // offers them according to the limits of that moment.
        if (!picked)
            if (CalcListNode row = first->parent(); row && row->customRendererType == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM)
                row->children.reset();
        return asked;
    }
    // Leaving the age editor skips a level: instead of the asked list, the parent list of its
    // first node is shown. If that node lacks a parent or a parent list, the asked list stands.
    if (first->customRendererType == VO::CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM && first->parent() && asked &&
        !asked->empty()) {
        const CalcListNode& target = asked->front();
        if (target->parent() && target->parentList())
            return target->parentList();
    }
    return asked;
}

// The first tap builds the gender choices, limited by canAddPartner and canAddChild. On a member
// row the tap opens the age editor of the selected gender instead.
void CalcFamilyEditor::onAddNewRowTap(const CalcListNode& row)
{
    if (!row->hasChildren()) {
        row->children = CalculatorModel::getVectorListForChildGender(familyList(), row, canAddPartner(), canAddChild());
        _hooks.showList(row->children);
        return;
    }
    for (const CalcListNode& child : *row->children)
        if (child->selected()) {
            _hooks.showList(child->children);
            return;
        }
}

void CalcFamilyEditor::onGenderTap(const CalcListNode& choice, bool future)
{
    // A choice that already has its editor was added before; going on would add the member to the
    // service a second time.
    if (choice->hasChildren())
        return;
    countAgain();
    const CalcListNode row = choice->parent();
    const CalcListPtr choices = row ? row->children : nullptr;
    choice->children = CalculatorModel::getVectorListForEditChild(choices, choice->gender, choice);
    // The selection turns the open row into a member row, which is why it comes before renumber.
    choice->setSelected(true);
    renumber(*familyList());
    // The service first: the rows and totals drawn next are priced by it.
    _service.addChild(choice->children->front()->age(), choice->gender, future);
    _hooks.showList(choice->children);
    _hooks.refreshValues();
}

void CalcFamilyEditor::onAgeStep(const CalcListNode& editor, int delta, bool future)
{
    editor->setSelected(true);
    const CalcListNode gnode = editor->parent();
    const CalcListNode row = gnode ? gnode->parent() : nullptr;
    const int age = editor->age() + delta;
    const std::optional<int> index = serviceIndex(row);
    // A step out of range changes neither the row nor the service: at 18, a delta of 1 gives 19
    // and is dropped. The same goes for an editor whose row has left the family list.
    if (index && age >= 0 && age <= MAX_CHILD_AGE) {
        editor->setAge(age);
        _service.editChildAge(*index, age, future);
        _hooks.refreshValues();
    }
    countAgain();
}

void CalcFamilyEditor::onDelete(const CalcListNode& editor, bool future)
{
    const CalcListNode gnode = editor->parent();
    const CalcListNode row = gnode ? gnode->parent() : nullptr;
    // Has to be read before anything is detached: serviceIndex finds nothing once the row has lost
    // its children or left the list. A found index also proves that row and gnode are not null.
    const std::optional<int> index = serviceIndex(row);
    if (!index)
        return;
    gnode->children.reset();
    row->children.reset();
    if (const CalcListNode family = row->parent(); family && family->children)
        eraseNode(*family->children, row);
    _service.removeChild(*index, future);
    countAgain();
    _hooks.refreshValues();
    // Closes the gap in the numbers: after deleting the second of three members, the former third
    // row becomes number 2.
    renumber(*familyList());
}

// Acts only on the total directly below the family category. Just the rows' flags change here;
// handSet reports the new state after the next rebuild has read it from the "me" row.
void CalcFamilyEditor::setAside(const CalcListNode& total, const CalcListPtr& shown) const
{
    const CalcListNode parent = total->parent();
    if (!parent || parent->uniqueIdentifier != VO::FAM_CAT_ITEM || !shown)
        return;
    for (const CalcListNode& node : *shown)
        if (node != total)
            node->setIgnoreForSumCounting(true);
}

// The counterpart of setAside: the family's rows count again, while the total's own flag is left
// as it is until a rebuild sets it. With the "me" row counting, that rebuild no longer takes the
// mode as set by hand.
void CalcFamilyEditor::countAgain() const
{
    for (const CalcListNode& category : *_model.listOutgoing()) {
        if (category->uniqueIdentifier != VO::FAM_CAT_ITEM)
            continue;
        if (!category->children)
            return;
        for (const CalcListNode& node : *category->children) {
            if (node->uniqueIdentifier == VO::FAM_SUB_TOTAL)
                continue;
            node->setIgnoreForSumCounting(false);
            if (node->uniqueIdentifier == VO::FAM_ME_ITEM)
                node->setSelected(true);
        }
        return;
    }
}
