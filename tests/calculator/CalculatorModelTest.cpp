/*
 * Tests the data behind the calculator without any view: the lists the model builds, the sums of a
 * category, the notices of a node and the tables for genders and event types. Small helpers build
 * nodes by hand, so the sum rules can be tried with a few numbers. Sums are not kept up to date by
 * setValue; a test writes the values and then calls refreshValues on the category, which also
 * writes the result into its total row.
 */
#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalculatorModel.h"
#include "services/ExpenseIDs.h"
#include "shell/whitelabel/ContextHarness.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using VO = CalcListDataVO;
using E = ExpenseIDs;

class CalculatorModelTest : public ::testing::Test
{
protected:
    // The brand and the density for this suite only: the tests after it find
    // the density and the resources as they were.
    static void SetUpTestSuite()
    {
        resources = std::make_unique<ContextHarness>(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
        resources->load();
    }
    static void TearDownTestSuite() { resources.reset(); }
    static inline std::unique_ptr<ContextHarness> resources;
    static CalcListNode option(double value, bool selected = false)
    {
        auto node = std::make_shared<VO>();
        node->isSelection = true;
        node->setValue(value);
        node->setSelected(selected);
        return node;
    }
    // The editable total goes first in a category: it holds the amount typed by hand and receives
    // the sum when an option is chosen.
    static CalcListNode total(double value)
    {
        auto node = std::make_shared<VO>();
        node->customRendererType = VO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE;
        node->setValue(value);
        return node;
    }
    // Takes the list as given and sets no parent links, which the sums tested here do not need.
    static CalcListNode categoryOf(CalcList children)
    {
        auto node = std::make_shared<VO>();
        node->goDeeper = true;
        node->children = std::make_shared<CalcList>(std::move(children));
        return node;
    }
};

TEST_F(CalculatorModelTest, ExpenditureTreeHasFiveCategoriesWithTotalsFirstAndTheirOptions)
{
    CalculatorModel model;
    const CalcList& top = *model.listOutgoing();
    // Stops here if the count is wrong, since the loop below uses the same index for the list and
    // the expected table.
    ASSERT_EQ(top.size(), 5u);
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {E::ID_FAMILY, {}},
        {E::ID_PET, {0, 1, 2, 3}},
        {E::ID_TRANSPORT, {0, 1, 2, 3, 4, 5, 6}},
        {E::ID_HOUSING, {10, 11, 20, 21, 30, 31}},
        {E::ID_VACATION, {1, 2, 3}}};
    for (size_t i = 0; i < top.size(); ++i) {
        const CalcListNode& category = top[i];
        EXPECT_EQ(category->expenseId, expected[i].first);
        EXPECT_TRUE(category->goDeeper);
        EXPECT_EQ(category->parentList(), nullptr);
        const CalcListNode& first = category->children->front();
        EXPECT_EQ(first->customRendererType, VO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE);
        EXPECT_EQ(first->expenseId, category->expenseId);
        EXPECT_EQ(first->parent(), category);
        // The row's list of origin is the top list, one level above the list it stands in, while
        // categories at the top have none.
        EXPECT_EQ(first->parentList(), model.listOutgoing());
        // The family has no fixed options; its rows are checked one by one after the loop.
        if (expected[i].second.empty())
            continue;
        std::vector<int> options;
        // Starts at 1 because row 0 is the total, which is no option.
        for (size_t k = 1; k < category->children->size(); ++k)
            options.push_back(category->children->at(k)->expenseIdValue);
        EXPECT_EQ(options, expected[i].second) << category->label.toStdString();
    }
    const CalcList& family = *top[0]->children;
    ASSERT_EQ(family.size(), 3u);
    EXPECT_EQ(family[0]->uniqueIdentifier, VO::FAM_SUB_TOTAL);
    EXPECT_EQ(family[1]->customRendererType, VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER);
    EXPECT_EQ(family[2]->uniqueIdentifier, VO::FAM_ME_ITEM);
    EXPECT_TRUE(family[2]->selected());
    EXPECT_FALSE(family[2]->touchable);
    EXPECT_EQ(top[4]->breadCrumbLabel(),
              CalculatorModel::text(QStringLiteral("@strings/calcCategoryVacationBreadcrumb")));
}

TEST_F(CalculatorModelTest, IncomeListOfEitherVariantEndsWithTheSumAndIsBuiltOnce)
{
    for (bool capital : {false, true}) {
        // A new model for each variant, because a model keeps the first list it has built.
        CalculatorModel model;
        model.createIncomeList(capital);
        const CalcList& list = *model.listIncome();
        std::vector<int> ids;
        for (const CalcListNode& node : list)
            ids.push_back(node->expenseId);
        // The variants differ in one place: 12 without capital, 19 and 20 with it. The closing -1
        // is the sum row.
        const std::vector<int> expected = capital ? std::vector<int>{15, 0, 9, 10, 11, 19, 20, 13, 14, -1}
                                                  : std::vector<int>{15, 0, 9, 10, 11, 12, 13, 14, -1};
        EXPECT_EQ(ids, expected);
        EXPECT_FALSE(list.back()->itemJustVisibleInFuture || list.back()->itemJustVisibleInPresent);
        EXPECT_EQ(list[3]->uniqueIdentifier, VO::COMPANY_PENSION_ITEM);
        // Holding the first list keeps its address in use, so an equal pointer after the second
        // call really means the same list. The opposite flag would make a rebuilt list differ.
        const CalcListPtr first = model.listIncome();
        model.createIncomeList(!capital);
        EXPECT_EQ(model.listIncome(), first) << "a second call keeps the first list";
    }
}

TEST_F(CalculatorModelTest, SumsFollowTheChosenOptionOrTheEditableTotal)
{
    // Nothing chosen: the category shows the editable total (NaN counts as 0).
    CalcListNode cat = categoryOf({total(70), option(20), option(40)});
    cat->refreshValues();
    EXPECT_EQ(cat->value(), 70);
    CalcListNode empty = categoryOf({total(VO::NaN), option(20)});
    empty->refreshValues();
    EXPECT_EQ(empty->value(), 0);

    // A chosen option is copied into the total and the category; equal prices elsewhere do not count.
    CalcListNode chosen = categoryOf({total(70), option(40), option(40, true)});
    chosen->refreshValues();
    EXPECT_EQ(chosen->value(), 40);
    EXPECT_EQ(chosen->children->front()->value(), 40);

    // A claim sum row shows the sum of the rows before it; all claims at 0: the sum row's 0.
    auto subTotal = std::make_shared<VO>();
    subTotal->customRendererType = VO::CUSTOM_RENDERER_TYPE_TOTAL;
    // Here the sum row stands last and no editable total leads the list, unlike in the categories
    // above.
    CalcListNode claims = categoryOf({option(0), option(0), subTotal});
    claims->refreshValues();
    EXPECT_EQ(subTotal->value(), 0);
    EXPECT_EQ(claims->value(), 0);
}

TEST_F(CalculatorModelTest, FamilySumCountsMeAndMembersUnlessTheyAreSetAside)
{
    CalculatorModel model;
    const CalcListNode family = model.listOutgoing()->front();
    // A reference to the live list: the member added below is part of it too, and the indexes 0
    // and 2 stay right because it is added at the end.
    const CalcList& rows = *family->children;
    rows[0]->setValue(500);
    rows[2]->setValue(300);
    auto member = CalculatorModel::getAddNewItem(model.listOutgoing(), QStringLiteral("m"));
    auto gnode = std::make_shared<VO>();
    gnode->customRendererType = VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL;
    gnode->goDeeper = true;
    gnode->children = CalculatorModel::getVectorListForEditChild(nullptr, VO::GENDER_CHILD_MALE, gnode);
    // The member's amount lies two levels down, in the first row of the edit list.
    gnode->children->front()->setValue(120);
    member->children = std::make_shared<CalcList>(CalcList{gnode});
    family->children->push_back(member);

    family->refreshValues();
    // 300 for the own row and 120 for the member make 420. The 500 written into the total
    // beforehand does not survive the refresh.
    EXPECT_EQ(family->value(), 420);
    EXPECT_EQ(rows[0]->value(), 420);

    // Sets aside every row but the total. If one still counted, the refresh would replace the 650
    // typed by hand.
    for (const CalcListNode& row : *family->children)
        if (row != rows[0])
            row->setIgnoreForSumCounting(true);
    rows[0]->setValue(650);
    family->refreshValues();
    EXPECT_EQ(family->value(), 650) << "a hand-set total stays while the members are set aside";
}

TEST_F(CalculatorModelTest, NoticesOnWritesAndChanges)
{
    auto node = std::make_shared<VO>();
    QStringList heard;
    for (const QString& type : {CalcSideBarEvent::UPDATE_ITEM_RENDERER, CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE})
        node->addEventListener(type, [&](const Event& e) { heard << e.type() + (e.bubbles() ? "^" : ""); });
    // These two write the value the node already has and must send nothing.
    node->setSelected(false);
    node->setIgnoreForSumCounting(false);
    node->setValue(5);
    // Writing the same value again still sends a notice, unlike the flags above. Rows are thus
    // told of each write and not only of each change.
    node->setValue(5);
    node->setSelected(true);
    node->setStepperCount(0);
    // Only this forced update bubbles; the notices of the setters stay at the node.
    node->forceUpdateRenderer();
    EXPECT_EQ(heard, (QStringList{CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE,
                                  CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE, CalcSideBarEvent::UPDATE_ITEM_RENDERER,
                                  CalcSideBarEvent::UPDATE_ITEM_RENDERER,
                                  CalcSideBarEvent::UPDATE_ITEM_RENDERER + "^"}));
}

TEST_F(CalculatorModelTest, GenderTablesAndTheTwentyThreeEventTypes)
{
    EXPECT_EQ(CalculatorModel::getGenderIcon(2), QStringLiteral("iconCalcChildFemale"));
    EXPECT_EQ(CalculatorModel::getGenderIcon(3), QStringLiteral("iconCalcPartnerMale"));
    EXPECT_EQ(CalculatorModel::getGenderExpenseId(4), E::ID_PARTNER_FEMALE);
    // Genders run from 1 to 4. Numbers on either side of that range give empty texts and no error.
    for (int gender : {0, 5, -1}) {
        EXPECT_TRUE(CalculatorModel::getGenderIcon(gender).isEmpty());
        EXPECT_TRUE(CalculatorModel::getGenderLabel(gender).isEmpty());
    }
    CalcListPtr choices = CalculatorModel::getVectorListForChildGender(nullptr, nullptr, true, true);
    std::vector<int> genders;
    for (const CalcListNode& n : *choices)
        genders.push_back(n->gender);
    // With both flags set all four genders are offered, adults before children and female before
    // male.
    EXPECT_EQ(genders, (std::vector<int>{4, 3, 2, 1}));
    QStringList types = CalcSideBarEvent::allTypes();
    EXPECT_EQ(types.size(), 23);
    // removeDuplicates answers how many entries it took out, so 0 means that no two event types
    // share a string.
    EXPECT_EQ(types.removeDuplicates(), 0);
    // The string ends differently from the constant's name, so listeners should use the constant
    // and not spell the type out.
    EXPECT_EQ(CalcSideBarEvent::ON_ITEM_RENDERER_NUM_STEPPER_PLUS,
              QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_NUM_STEPPER_PULUS"));
}

} // namespace
