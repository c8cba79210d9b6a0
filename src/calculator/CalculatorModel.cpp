/*
 * Builds the rows the calculator lists, as shared CalcListDataVO nodes. The constructor makes the
 * expenditure tree at once through category(), editableTotal() and addOptions(), while the income
 * list waits for createIncomeList() and can be dropped and built again. The other node makers are
 * static: they keep nothing in the model and return fresh nodes for the family, member and company
 * pension lists. Much of the code depends on positions, such as the total being a category's first
 * child or company pension being the fourth income row, so the order of insertion matters.
 */
#include "calculator/CalculatorModel.h"

#include "services/ExpenseIDs.h"
#include "shell/whitelabel/WhiteLabelContext.h"

namespace {

using VO = CalcListDataVO;

// The header repeats this name as the default icon of getSubItemForComapnyPension(), so a new name
// has to be entered in both places.
const QString MONEY_ICON = QStringLiteral("iconCalcMoneyIncome");

// One line of the table in createIncomeList(). The rows there are filled by position, so a new or
// moved field changes the meaning of every brace list. label and info are resource ids;
// incomeRow() turns them into texts.
struct IncomeRow
{
    QString label;
    int type;
    int id;
    bool stepper;
    // True lists the row only for today, false only for the pension start. A row wanted in both
    // modes must have its flag cleared afterwards, as the sum row does.
    bool presentOnly;
    QString info;
};

// Turns a table line into a node. No value is set here, and the row cannot be selected whatever
// its type.
CalcListNode incomeRow(const IncomeRow& row)
{
    auto node = std::make_shared<VO>();
    node->iconStr = MONEY_ICON;
    node->label = CalculatorModel::text(row.label);
    node->customRendererType = row.type;
    node->expenseId = row.id;
    node->setSelectable(false);
    node->infoText = CalculatorModel::text(row.info);
    // Rows without a stepper keep the node's own defaults for these three fields.
    if (row.stepper) {
        node->isStepper = true;
        node->showsCurrency = true;
        node->factor = 10;
    }
    // Sets exactly one of the two flags. The panel's createListItems() skips a row whose flag
    // contradicts the current mode, so a row with both flags would never be listed, and a row with
    // neither is listed in both modes.
    if (row.presentOnly)
        node->itemJustVisibleInPresent = true;
    else
        node->itemJustVisibleInFuture = true;
    return node;
}

} // namespace

QString CalculatorModel::text(const QString& resourceId)
{
    return WhiteLabelContext::instance().getString(resourceId);
}

CalculatorModel::CalculatorModel()
{
    // Has to run first: it creates _listOutgoing, which the loop below dereferences.
    buildOutgoing();
    for (const CalcListNode& category : *_listOutgoing)
        category->setParent(nullptr);
}

// Makes a top-level row that leads to a deeper list. Its value is NaN rather than 0, and its
// children begin with the editable total under the same expense id. buildOutgoing() relies on that
// total being children->front(), so nothing may be put before it.
CalcListNode CalculatorModel::category(const QString& icon, const QString& labelId, int expenseId)
{
    // The row gets a new, empty child list of its own, so that the total and later addOptions()
    // have something to append to.
    auto node = getOutgoingDummyData(icon, text(labelId), true, false, false, false, VO::NaN,
                                     std::make_shared<CalcList>(), nullptr, VO::CUSTOM_RENDERER_TYPE_BASE, expenseId);
    node->children->push_back(editableTotal(_listOutgoing, expenseId));
    return node;
}

// Makes the row in which a category's amount is stepped by hand. The parentList given by
// category() is the list of categories, not the child list that the node is put into.
CalcListNode CalculatorModel::editableTotal(const CalcListPtr& parentList, int expenseId)
{
    auto node = getOutgoingDummyData(MONEY_ICON, text(QStringLiteral("@strings/selectedValue")), false, false, true,
                                     false, 0, nullptr, parentList, VO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE, expenseId);
    node->showsCurrency = true;
    // getOutgoingDummyData() copies its value argument, here 0, into factor, so the real factor
    // can only be set after that call.
    node->factor = 10;
    node->setSelectable(false);
    return node;
}

// Appends one selectable row per tuple of icon, label id and option. All of them share the
// category's expense id and differ in expenseIdValue, which holds the option. They follow the
// total made by category(): the four pet options give that category five children, with the total
// at index 0 and PET_BIG at index 4.
void CalculatorModel::addOptions(const CalcListNode& category, int expenseId,
                                 std::initializer_list<std::tuple<QString, QString, int>> options)
{
    for (const auto& [icon, labelId, option] : options)
        category->children->push_back(getOutgoingDummyData(icon, text(labelId), false, true, false, false, VO::NaN,
                                                            nullptr, _listOutgoing, VO::CUSTOM_RENDERER_TYPE_BASE,
                                                            expenseId, option));
}

// Fills the expenditure list; the order of the push_back calls is the order of the categories:
// family, pets, vehicles, living, vacation.
void CalculatorModel::buildOutgoing()
{
    using E = ExpenseIDs;
    // Must exist before the first category() call, because that hands this pointer to the nodes as
    // their parent list.
    _listOutgoing = std::make_shared<CalcList>();

    CalcListNode family = category(QStringLiteral("iconCalcFamily"), QStringLiteral("@strings/calcCategoryFamily"),
                                   E::ID_FAMILY);
    family->uniqueIdentifier = VO::FAM_CAT_ITEM;
    // front() is the editable total that category() has just added. The tag has to be set through
    // this position, as the node is not returned separately.
    family->children->front()->uniqueIdentifier = VO::FAM_SUB_TOTAL;
    // Occupies index 1 of the family's children, between the total and the "me" row. The panel's
    // makeRow() returns no renderer for this type, so the entry takes up no space on screen.
    auto placeholder = std::make_shared<VO>();
    placeholder->customRendererType = VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER;
    placeholder->expenseId = -1;
    placeholder->expenseIdValue = -1;
    placeholder->setParentList(_listOutgoing);
    family->children->push_back(placeholder);
    // The user's own row is created as selected and then fixed, being neither selectable nor
    // touchable. setFamilyMeIcon() finds it again by its label, so both places must use the same
    // resource id.
    auto me = getOutgoingDummyData(QStringLiteral("iconCalcFamily"), text(QStringLiteral("@strings/calcCategoryMe")),
                                   false, false, false, true, 0, nullptr, _listOutgoing);
    me->setSelectable(false);
    me->touchable = false;
    me->uniqueIdentifier = VO::FAM_ME_ITEM;
    family->children->push_back(me);
    _listOutgoing->push_back(family);

    CalcListNode pets = category(QStringLiteral("iconCalcPet"), QStringLiteral("@strings/calcCategoryPets"), E::ID_PET);
    // The first option has an empty icon name; its row stands for having no pet and is still a
    // normal choice with its own option id.
    addOptions(pets, E::ID_PET,
               {{QString(), QStringLiteral("@strings/calcCategoryPetNone"), E::PET_NO_PET},
                {QStringLiteral("iconCalcPetSmall"), QStringLiteral("@strings/calcCategoryPetSmall"), E::PET_SMALL},
                {QStringLiteral("iconCalcPetMedium"), QStringLiteral("@strings/calcCategoryPetMedium"), E::PET_MIDDLE},
                {QStringLiteral("iconCalcPetBig"), QStringLiteral("@strings/calcCategoryPetBig"), E::PET_BIG}});
    _listOutgoing->push_back(pets);

    CalcListNode vehicles =
        category(QStringLiteral("iconCalcVehicle"), QStringLiteral("@strings/calcCategoryVehicles"), E::ID_TRANSPORT);
    const QString car = QStringLiteral("iconCalcVehicleCar");
    addOptions(vehicles, E::ID_TRANSPORT,
               {{QStringLiteral("iconCalcVehicleWalk"), QStringLiteral("@strings/calcCategoryVehicleWalk"),
                 E::TRANSPORT_PEDESTRIAN},
                {QStringLiteral("iconCalcVehicleBicycle"), QStringLiteral("@strings/calcCategoryVehicleBicycle"),
                 E::TRANSPORT_BICYCLE},
                {QStringLiteral("iconCalcVehicleBus"), QStringLiteral("@strings/calcCategoryVehicleOEPNV"),
                 E::TRANSPORT_BUS},
                {QStringLiteral("iconCalcVehicleMotorcycle"), QStringLiteral("@strings/calcCategoryVehicleMotorcycle"),
                 E::TRANSPORT_MOTORBIKE},
                {car, QStringLiteral("@strings/calcCategoryVehicleSmall"), E::TRANSPORT_CAR_SMALL_BUDGET},
                {car, QStringLiteral("@strings/calcCategoryVehicleMedium"), E::TRANSPORT_CAR_MODERATE},
                {car, QStringLiteral("@strings/calcCategoryVehicleBig"), E::TRANSPORT_CAR_EXPENSIVE}});
    _listOutgoing->push_back(vehicles);

    CalcListNode living =
        category(QStringLiteral("iconCalcLiving"), QStringLiteral("@strings/calcCategoryLiving"), E::ID_HOUSING);
    const QString small = QStringLiteral("iconCalcLivingSmall");
    const QString medium = QStringLiteral("iconCalcLivingMedium");
    const QString big = QStringLiteral("iconCalcLivingBig");
    // Each size appears twice, rented before owned, with the same icon. Only the label and the
    // option id tell the two apart.
    addOptions(living, E::ID_HOUSING,
               {{small, QStringLiteral("@strings/calcCategoryLivingSmallRent"), E::HOUSING_FLAT_RENTED},
                {small, QStringLiteral("@strings/calcCategoryLivingSmallOwn"), E::HOUSING_FLAT_OWNED},
                {medium, QStringLiteral("@strings/calcCategoryLivingMediumRent"), E::HOUSING_TOWNHOUSE_RENTED},
                {medium, QStringLiteral("@strings/calcCategoryLivingMediumOwn"), E::HOUSING_TOWNHOUSE_OWNED},
                {big, QStringLiteral("@strings/calcCategoryLivingBigRent"), E::HOUSING_SINGLE_HOUSE_RENTED},
                {big, QStringLiteral("@strings/calcCategoryLivingBigOwn"), E::HOUSING_SINGLE_HOUSE_OWNED}});
    _listOutgoing->push_back(living);

    CalcListNode vacation =
        category(QStringLiteral("iconCalcVacation"), QStringLiteral("@strings/calcCategoryVacation"), E::ID_VACATION);
    // Of the five categories only this one gets a separate text for the breadcrumb.
    vacation->alternativeLabelForBreadCrumb = text(QStringLiteral("@strings/calcCategoryVacationBreadcrumb"));
    addOptions(vacation, E::ID_VACATION,
               {{QStringLiteral("iconCalcVacationSmall"), QStringLiteral("@strings/calcCategoryVacationSmall"),
                 E::VACATION_LOW_BUDGET},
                {QStringLiteral("iconCalcVacationMedium"), QStringLiteral("@strings/calcCategoryVacationMedium"),
                 E::VACATION_MODERATE},
                {QStringLiteral("iconCalcVacationBig"), QStringLiteral("@strings/calcCategoryVacationBig"),
                 E::VACATION_EXPENSIVE}});
    _listOutgoing->push_back(vacation);
}

// Collects the rows in a table first, then makes the nodes, and finally adjusts single nodes by
// index. Five fixed rows are followed by one or two for the variant, two more pensions and the
// sum: 5 + 1 + 2 + 1 = 9, or 5 + 2 + 2 + 1 = 10 with isKapitalWandler.
void CalculatorModel::createIncomeList(bool isKapitalWandler)
{
    // A call with the other variant ends here too. The change takes effect only after
    // dropIncomeList().
    if (_listIncome)
        return;
    using E = ExpenseIDs;
    using T = VO;
    // Indices 0, 1 and 3 of this table are used below to adjust the wage, additional income and
    // company pension nodes. Inserting a line among the first four means changing those indices as
    // well.
    std::vector<IncomeRow> rows = {
        {QStringLiteral("@strings/calcCategoryWage"), T::CUSTOM_RENDERER_TYPE_INCOME, E::ID_INCOME_SALARY, true, true,
         QStringLiteral("@strings/infoIncomePresent")},
        {QStringLiteral("@strings/calcCategoryIncome"), T::CUSTOM_RENDERER_TYPE_INCOME, E::ID_ADDITIONAL_INCOME, true,
         true, QStringLiteral("@strings/infoAdditionalIncome")},
        {QStringLiteral("@strings/calcIncomeStatutoryPension"), T::CUSTOM_RENDERER_TYPE_BASE,
         E::ID_INCOME_STATUTORY_PENSION, true, false, QStringLiteral("@strings/infoStatutoryPension")},
        {QStringLiteral("@strings/calcIncomeCompanyPension"), T::CUSTOM_RENDERER_TYPE_BASE,
         E::ID_INCOME_OCCUPATIONAL_PENSION, true, false, QStringLiteral("@strings/infoOccupationalPension")},
        {QStringLiteral("@strings/calcIncomePensionPreviousConversion"), T::CUSTOM_RENDERER_TYPE_BASE,
         E::ID_INCOME_DEFERRED_COMPENSATION_CURRENT, false, false,
         QStringLiteral("@strings/infoPensionConversionPresent")},
    };
    // Comes after the fixed rows, so that the indices used below hold in both variants.
    if (isKapitalWandler) {
        rows.push_back({QStringLiteral("@strings/calcIncomeCapitalChangeCurrent"), T::CUSTOM_RENDERER_TYPE_BASE,
                        E::ID_INCOME_CAPITAL_CHANGE_CURRENT, true, false,
                        QStringLiteral("@strings/infoCapitalChangeCurrent")});
        rows.push_back({QStringLiteral("@strings/calcIncomeCapitalChangeFuture"), T::CUSTOM_RENDERER_TYPE_BASE,
                        E::ID_INCOME_CAPITAL_CHANGE_FUTURE, false, false,
                        QStringLiteral("@strings/infoCapitalChangeFuture")});
    } else {
        rows.push_back({QStringLiteral("@strings/calcIncomePensionFutureConversion"), T::CUSTOM_RENDERER_TYPE_BASE,
                        E::ID_INCOME_DEFERRED_COMPENSATION_FUTURE, false, false,
                        QStringLiteral("@strings/infoPensionConversionFuture")});
    }
    rows.push_back({QStringLiteral("@strings/calcIncomeAnotherMonthlyPension"), T::CUSTOM_RENDERER_TYPE_BASE,
                    E::ID_INCOME_ADDITIONAL_MONTHLY_PENSION, true, false,
                    QStringLiteral("@strings/infoAdditionalPension")});
    rows.push_back({QStringLiteral("@strings/calcIncomeCapitalPower"), T::CUSTOM_RENDERER_TYPE_BASE,
                    E::ID_INCOME_CAPTIAL_SERVICES, true, false, QStringLiteral("@strings/infoCapitalPerformance")});

    _listIncome = std::make_shared<CalcList>();
    for (const IncomeRow& row : rows)
        _listIncome->push_back(incomeRow(row));
    // References into the list, not copies; they are used only before the sum row is appended,
    // since push_back may move the elements and leave them dangling.
    CalcListNode& wage = _listIncome->at(0);
    wage->hideNettoLabel = true;
    CalcListNode& additional = _listIncome->at(1);
    additional->hideNettoLabel = true;
    additional->stepperJustVisibleInPresent = true;
    additional->labelForFuture = text(QStringLiteral("@strings/calcCategoryWageFutureLabel"));
    _listIncome->at(3)->uniqueIdentifier = VO::COMPANY_PENSION_ITEM;

    // Carries -1 instead of an expense id and has no stepper. Because presentOnly is false,
    // incomeRow() marks it for the pension start only, which has to be undone right after.
    IncomeRow sumRow{QStringLiteral("@strings/calcSubTotalDescription"), T::CUSTOM_RENDERER_TYPE_INCOME, -1, false,
                     false, QStringLiteral("@strings/infoSum")};
    CalcListNode sum = incomeRow(sumRow);
    sum->itemJustVisibleInFuture = false; // listed in both modes
    sum->setValueBrutto(0);
    sum->setValueNetto(0);
    _listIncome->push_back(sum);
    // Noted only when a list was really built, so the flag keeps describing the existing list even
    // if a later call asks for the other variant.
    _incomeIsKapitalWandler = isKapitalWandler;
}

// Passes the request to the top-level nodes only; children are not visited from here. The income
// list may still be null, whereas the expenditure list exists from the constructor on.
void CalculatorModel::refreshValues()
{
    if (_listIncome)
        for (const CalcListNode& node : *_listIncome)
            node->refreshValues();
    for (const CalcListNode& node : *_listOutgoing)
        node->refreshValues();
}

// The general node maker behind most rows here. It sets the fields given and no parent node, so
// callers that need a parent, a currency sign or another factor set them on the result.
CalcListNode CalculatorModel::getOutgoingDummyData(const QString& iconStr, const QString& label, bool goDeeper,
                                                   bool isSelection, bool isStepper, bool selected, double value,
                                                   CalcListPtr children, CalcListPtr parentList,
                                                   int customRendererType, int expenseId, int expenseIdValue)
{
    auto node = std::make_shared<VO>();
    node->iconStr = iconStr;
    node->label = label;
    node->goDeeper = goDeeper;
    node->isSelection = isSelection;
    node->isStepper = isStepper;
    node->setSelected(selected);
    node->setValue(value);
    // The factor starts out equal to the value: 0 gives 0 and NaN gives NaN. Stepper rows
    // therefore overwrite it afterwards.
    node->factor = value;
    node->children = std::move(children);
    node->setParentList(parentList);
    node->customRendererType = customRendererType;
    node->expenseId = expenseId;
    node->expenseIdValue = expenseIdValue;
    return node;
}

// Makes a display-only total, without label or stepper, unlike editableTotal(). It is tied both to
// its list and to its parent node.
CalcListNode CalculatorModel::getSubTotal(const CalcListPtr& parentList, const CalcListNode& parent, int expenseId)
{
    auto node = std::make_shared<VO>();
    node->customRendererType = VO::CUSTOM_RENDERER_TYPE_TOTAL;
    node->setParentList(parentList);
    node->setParent(parent);
    node->expenseId = expenseId;
    node->expenseIdValue = -1;
    return node;
}

// Makes the row that opens the next level for adding an entry. It belongs to no expense itself,
// hence -1 in both id fields.
CalcListNode CalculatorModel::getAddNewItem(const CalcListPtr& parentList, const QString& label,
                                            const QString& alternativeLabelForBreadCrumb)
{
    auto node = std::make_shared<VO>();
    node->customRendererType = VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM;
    node->goDeeper = true;
    node->label = label;
    node->alternativeLabelForBreadCrumb = alternativeLabelForBreadCrumb;
    node->setParentList(parentList);
    node->expenseId = -1;
    node->expenseIdValue = -1;
    return node;
}

// Offers the kinds of family member that may still be added, female before male in each pair. With
// both flags false the result is an empty list, not null.
CalcListPtr CalculatorModel::getVectorListForChildGender(const CalcListPtr& parentList, const CalcListNode& parent,
                                                         bool addPartner, bool addChildren)
{
    auto list = std::make_shared<CalcList>();
    auto add = [&](int gender, int expenseId) {
        auto node = getOutgoingDummyData(getGenderIcon(gender), getGenderLabel(gender), true, true, false, false, 0,
                                         nullptr, parentList, VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL,
                                         expenseId);
        node->gender = gender;
        node->setParent(parent);
        list->push_back(node);
    };
    if (addPartner) {
        // Both partner rows carry ID_PARTNER; the separate id for a female partner comes from
        // getGenderExpenseId(), which the editor row uses.
        add(VO::GENDER_ADULT_FEMALE, ExpenseIDs::ID_PARTNER);
        add(VO::GENDER_ADULT_MALE, ExpenseIDs::ID_PARTNER);
    }
    if (addChildren) {
        add(VO::GENDER_CHILD_FEMALE, ExpenseIDs::ID_CHILDREN);
        add(VO::GENDER_CHILD_MALE, ExpenseIDs::ID_CHILDREN);
    }
    return list;
}

// Returns a list with a single node, the editor for the chosen member. A gender code outside the
// four known ones gives an empty label, an empty icon and expense id 0.
CalcListPtr CalculatorModel::getVectorListForEditChild(const CalcListPtr& parentList, int selectedGender,
                                                       const CalcListNode& parent)
{
    auto node = std::make_shared<VO>();
    node->customRendererType = VO::CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM;
    node->label = getGenderLabel(selectedGender);
    node->iconStr = getGenderIcon(selectedGender);
    node->expenseId = getGenderExpenseId(selectedGender);
    node->gender = selectedGender;
    node->setSelected(true);
    node->setParentList(parentList);
    node->setParent(parent);
    return std::make_shared<CalcList>(CalcList{node});
}

// Makes a stepper row listed only at the pension start. It is selected from the beginning, yet the
// user cannot change that selection.
CalcListNode CalculatorModel::getSubItemForComapnyPension(const QString& label, int expenseId,
                                                          const CalcListPtr& parentList, const QString& iconStr)
{
    auto node = getOutgoingDummyData(iconStr, label, false, false, true, true, 0, nullptr, parentList,
                                     VO::CUSTOM_RENDERER_TYPE_BASE, expenseId);
    node->hideNettoLabel = true;
    node->itemJustVisibleInFuture = true;
    node->showsCurrency = true;
    node->factor = 10;
    node->setSelectable(false);
    return node;
}

// Looks up the family category by its identifier, then the "me" row inside it, and changes that
// node in place. If either is not found, nothing changes.
void CalculatorModel::setFamilyMeIcon(const QString& sex)
{
    const QString meLabel = text(QStringLiteral("@strings/calcCategoryMe"));
    for (const CalcListNode& category : *_listOutgoing) {
        if (category->uniqueIdentifier != VO::FAM_CAT_ITEM)
            continue;
        if (!category->children)
            return;
        for (const CalcListNode& child : *category->children) {
            // Compares resolved texts, not ids. Should the brand's text differ from the one used
            // when the tree was built, no row matches.
            if (child->label != meLabel)
                continue;
            // Only an exact lower-case "m" counts as male; any other input, an empty string
            // included, gives the female icon and gender.
            const bool male = sex == QLatin1String("m");
            child->iconStr = male ? QStringLiteral("iconCalcPartnerMale") : QStringLiteral("iconCalcPartnerFemale");
            child->gender = male ? VO::GENDER_ADULT_MALE : VO::GENDER_ADULT_FEMALE;
            return;
        }
        return;
    }
}

QString CalculatorModel::getGenderIcon(int gender)
{
    switch (gender) {
    case VO::GENDER_CHILD_MALE: return QStringLiteral("iconCalcChildMale");
    case VO::GENDER_CHILD_FEMALE: return QStringLiteral("iconCalcChildFemale");
    case VO::GENDER_ADULT_MALE: return QStringLiteral("iconCalcPartnerMale");
    case VO::GENDER_ADULT_FEMALE: return QStringLiteral("iconCalcPartnerFemale");
    default: return QString();
    }
}

QString CalculatorModel::getGenderLabel(int gender)
{
    switch (gender) {
    case VO::GENDER_CHILD_MALE: return text(QStringLiteral("@strings/calcChildGenderMale"));
    case VO::GENDER_CHILD_FEMALE: return text(QStringLiteral("@strings/calcChildGenderFemale"));
    case VO::GENDER_ADULT_MALE: return text(QStringLiteral("@strings/calcPartnerGenderMale"));
    case VO::GENDER_ADULT_FEMALE: return text(QStringLiteral("@strings/calcPartnerGenderFemale"));
    default: return QString();
    }
}

// Both child genders share one id, while adults have one each. The fallback is 0, not the -1 that
// nodes without an expense carry elsewhere in this model.
int CalculatorModel::getGenderExpenseId(int gender)
{
    switch (gender) {
    case VO::GENDER_CHILD_MALE:
    case VO::GENDER_CHILD_FEMALE: return ExpenseIDs::ID_CHILDREN;
    case VO::GENDER_ADULT_MALE: return ExpenseIDs::ID_PARTNER;
    case VO::GENDER_ADULT_FEMALE: return ExpenseIDs::ID_PARTNER_FEMALE;
    default: return 0;
    }
}
