/*
 * Drives the calculator's mediator through CalcPanelHarness, with events and row taps instead of a
 * pointer, and compares the model's lists, the service's figures and the panel's labels after each
 * step. A typical test logs in a record, which builds the lists, opens the panel, goes down into a
 * category and sends events as its rows would. The helpers of the fixture read the family list
 * back from the model and check it against the service, member by member. The present or future
 * mode is asked from a static method of the mediator, so it decides which family and which totals
 * count as expected.
 */
#include "CalcPanelHarness.h"

#include "calculator/CalcHelp.h"
#include "calculator/LocalPropertiesStore.h"
#include "calculator/renderer/CalcBreadCrumb.h"
#include "services/ExpenseIDs.h"
#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcTabBar.h"
#include "calculator/CalcTabBarButton.h"
#include "calculator/CalcTotal.h"
#include "platform/TextField.h"

namespace {

using namespace calctest;
using VO = CalcListDataVO;
using E = ExpenseIDs;
using C = CalcSideBarEvent;

class CalcMediatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first-time tours are shown already on this device.
        h = std::make_unique<CalcPanelHarness>();
        // Written before a test opens the panel. An unseen tour would put its help over the first
        // opening or the first switch to the future, and the test of the info badge could not tell
        // that help from its own.
        LocalPropertiesStore here;
        here.setFlag(OffCanvasLayerViewMediator::HELP_KEY, true);
        here.setFlag(OffCanvasLayerViewMediator::FUTURE_HELP_KEY, true);
    }
    void TearDown() override { h.reset(); }

    // Looked up through the category on each call, so a caller gets the list in force now and not
    // one kept from before a rebuild.
    CalcListPtr familyList() const { return h->category(E::ID_FAMILY)->children; }
    // Kind letters of the family list: T total, P placeholder, I "me", M member, A add-new.
    QString familyShape() const
    {
        // The renderer type cannot tell M from A: member rows carry the add-new type as well, so
        // having children decides. A is the fall-through, which means a row of an unexpected kind
        // also reads as A. Partner and two children give "TPIMMMA".
        QString shape;
        for (const CalcListNode& n : *familyList()) {
            if (n->uniqueIdentifier == VO::FAM_SUB_TOTAL)
                shape += 'T';
            else if (n->customRendererType == VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER)
                shape += 'P';
            else if (n->uniqueIdentifier == VO::FAM_ME_ITEM)
                shape += 'I';
            else if (n->hasChildren())
                shape += 'M';
            else
                shape += 'A';
        }
        return shape;
    }
    // The row without children among those of the add-new type; the ones with children are members
    // already. Null when the family is full, so check it before a tap.
    CalcListNode addNewRow() const
    {
        for (const CalcListNode& n : *familyList())
            if (n->customRendererType == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM && !n->hasChildren())
                return n;
        return nullptr;
    }
    // Opens the gender choices, notes their codes in the order shown and goes back without picking
    // one. Needs an add-new row to exist.
    std::vector<int> offeredGenders()
    {
        h->tap(addNewRow());
        std::vector<int> genders;
        for (const CalcListNode& n : *h->mediator().lastDataList())
            genders.push_back(n->gender);
        h->send(C::ON_GO_BACK_BUTTON_CLICK);
        return genders;
    }

    // A fresh panel and service, the tours seen already.
    void restart()
    {
        // The old harness has to go first: SetUp() assigns a new one, and make_unique would
        // otherwise build it while the old one still lives.
        h.reset();
        SetUp();
    }
    // The chosen gender node below a member row, or null for the total, the placeholder, "me" and
    // the add-new row. A non-null result therefore also serves as the test for "this row is a
    // member".
    static CalcListNode pickedChild(const CalcListNode& row)
    {
        if (row->customRendererType != VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM || !row->hasChildren())
            return nullptr;
        for (const CalcListNode& child : *row->children)
            if (child->selected())
                return child;
        return nullptr;
    }
    // Last in list order, which is where a newly added member appears. Null when the family has no
    // members.
    CalcListNode lastMemberRow() const
    {
        CalcListNode last;
        for (const CalcListNode& n : *familyList())
            if (pickedChild(n))
                last = n;
        return last;
    }
    // Every member row shows the service's member at its index, with its
    // gender and age; tabs and total bar show the service's figures.
    void expectPanelShowsTheService(const std::string& when) const
    {
        // Mode and members are read at the time of the call, so the same check works before and
        // after a mode switch.
        const bool future = OffCanvasLayerViewMediator::isFuture();
        const QuorbService& s = h->service();
        const auto& members = s.getFamily(future).vecFamilyMembers;
        size_t rows = 0;
        for (const CalcListNode& row : *familyList()) {
            const CalcListNode picked = pickedChild(row);
            if (!picked)
                continue;
            ++rows;
            // listIndex counts from 1 and the service's vector from 0: row 2 shows members[1]. The
            // range is asserted first because a stale index would read outside the vector. A
            // failed assertion ends this helper only, the calling test goes on.
            ASSERT_TRUE(row->listIndex >= 1 && size_t(row->listIndex) <= members.size()) << when;
            const FamilyMemberDAO& member = members[size_t(row->listIndex - 1)];
            EXPECT_EQ(picked->gender, CalcFamilyEditor::genderCode(member.isPartner, member.gender)) << when;
            ASSERT_TRUE(picked->hasChildren()) << when;
            // The age sits one level further down, on the editor node that is the first child of
            // the picked gender.
            EXPECT_EQ(picked->children->front()->age(), int(member.age)) << when;
        }
        // The loop above starts from the rows, so a member without a row would go unnoticed there;
        // the count catches it.
        EXPECT_EQ(rows, members.size()) << when;
        const double income = future ? s.pensionsNetto() : s.incomeNetto();
        const double expenses = future ? s.totalExpensesFuture() : s.totalExpenses();
        EXPECT_EQ(h->panel().tabBar()->tab(1)->valueText(), CalcCurrencyFormatter::numberToEuro(expenses)) << when;
        EXPECT_EQ(h->panel().totalSum()->totalValue(), income - expenses) << when;
    }

    std::unique_ptr<CalcPanelHarness> h;
};

// Ties the three layers together after login and opening: the list handed to the panel is the
// model's own income list, its first row is the salary and its last the sum.
TEST_F(CalcMediatorTest, SetupFillsTheIncomeListAndTheTotalsFromTheService)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    QuorbService& s = h->service();
    const CalcList& income = *h->model().listIncome();
    EXPECT_EQ(h->mediator().lastDataList(), h->model().listIncome());
    EXPECT_EQ(income.front()->valueBrutto(), s.salary());
    EXPECT_EQ(income.back()->valueNetto(), s.incomeNetto());
    EXPECT_EQ(income.back()->valueBrutto(), s.incomeBrutto());
    EXPECT_EQ(h->panel().totalSum()->totalValue(), s.incomeNetto() - s.totalExpenses());
    // Present mode lists only the present rows and the sum.
    std::vector<int> ids;
    // Read from the panel's rows and not from the model, whose income list has nine entries for
    // this record. Three of them are shown, and the sum row is the one with expenseId -1.
    for (CalcListRenderer* row : h->panel().currentListItems())
        ids.push_back(row->data()->expenseId);
    EXPECT_EQ(ids, (std::vector<int>{E::ID_INCOME_SALARY, E::ID_ADDITIONAL_INCOME, -1}));

    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    EXPECT_TRUE(OffCanvasLayerViewMediator::isFuture());
    // The reference was taken in present mode, so this also requires the switch to refresh the
    // rows of the same list in place.
    EXPECT_EQ(income.back()->valueNetto(), s.pensionsNetto());
    EXPECT_EQ(h->panel().totalSum()->totalValue(), s.pensionsNetto() - s.totalExpensesFuture());
    EXPECT_EQ(income[2]->value(), s.svPension());
}

// For each category, every option must carry the price the service computes for the mode, and a
// tap must store the option's expenseIdValue, not its position.
TEST_F(CalcMediatorTest, OptionsArePricedByTheServiceInBothModesAndChoicesAreWrittenById)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    for (bool future : {false, true}) {
        if (future)
            h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
        for (int id : {E::ID_PET, E::ID_TRANSPORT, E::ID_HOUSING, E::ID_VACATION}) {
            h->drill(id);
            for (const CalcListNode& n : *h->mediator().lastDataList()) {
                // The list also holds rows that are no options, such as the total at the front,
                // and those have no price of their own to compare.
                if (n->isSelection) {
                    EXPECT_EQ(n->value(), h->service().calcExpensesById(id, future, quint32(n->expenseIdValue)))
                        << id << " " << n->expenseIdValue << " future " << future;
                }
            }
            // Holds on to the row itself, so its state can still be read after the tap. Index 2 is
            // past the total at index 0.
            const CalcListNode pick = h->mediator().lastDataList()->at(2);
            h->tap(pick);
            EXPECT_EQ(h->service().getSelectionForId(id, future), pick->expenseIdValue);
            EXPECT_TRUE(pick->selected());
            // One choice has to show in two places: the category's row in the list above and the
            // subtotal at the front of this list.
            EXPECT_EQ(h->category(id)->value(), pick->value());
            EXPECT_EQ(h->mediator().lastDataList()->front()->value(), pick->value()) << "the total takes the price";
            h->send(C::ON_GO_BACK_BUTTON_CLICK);
        }
    }
}

TEST_F(CalcMediatorTest, EditableTotalsAreWrittenByHandAndDropTheOption)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    h->drill(E::ID_PET);
    // A copy of the list whose entries still point to the same rows, so the changes made by the
    // events below can be seen through it.
    const CalcList list = *h->mediator().lastDataList();
    // An option is chosen first, so that there is a selection for the hand-set amount to drop.
    h->tap(list[2]);
    const CalcListNode total = list.front();
    // With 5 in the row, a step of 10 down would give -5; the row must stop at 0 instead.
    total->setValue(5);
    h->fromRow(C::ON_SUB_TOTAL_MINUS_BUTTON_CLICK, total);
    EXPECT_EQ(total->value(), 0) << "not below 0";
    h->fromRow(C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, total);
    // A held button makes bigger steps: the plain press gives 0 + 10, and the press with a count
    // of 4 adds 40, which makes the 50 expected below.
    total->accelerationCount = 4;
    h->fromRow(C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, total);
    EXPECT_EQ(total->value(), 50);
    EXPECT_EQ(h->service().getManualValueForId(E::ID_PET, false), 50);
    // A category has either an option or an amount set by hand. Writing 50 by hand resets the
    // stored selection to NULL_ID and unmarks the option's row.
    EXPECT_EQ(h->service().getSelectionForId(E::ID_PET, false), E::NULL_ID);
    EXPECT_FALSE(list[2]->selected());
    EXPECT_EQ(h->category(E::ID_PET)->value(), 50);
}

TEST_F(CalcMediatorTest, IncomeSteppersWriteTheirAmountAndStopAtZero)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    const CalcListNode additional = h->model().listIncome()->at(1);
    const double start = additional->value();
    h->fromRow(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, additional);
    h->fromRow(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, additional);
    EXPECT_EQ(h->service().additionalIncome(), start + 20);
    EXPECT_EQ(h->model().listIncome()->back()->valueNetto(), h->service().incomeNetto());
    // Two of these steps undo the 20 added above and the other two take off up to 20 more, so the
    // record's own amount must be 20 or less for the row to reach 0.
    for (int i = 0; i < 4; ++i)
        h->fromRow(C::ON_ITEM_RENDERER_NUM_STEPPER_MINUS, additional);
    EXPECT_EQ(additional->value(), 0);
    EXPECT_FALSE(additional->selected());
    // The next step up gives exactly 10, so steps down that were cut off at 0 are not saved up as
    // a negative amount.
    h->fromRow(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, additional);
    EXPECT_EQ(additional->value(), 10);
    EXPECT_EQ(h->service().additionalIncome(), 10);
}

TEST_F(CalcMediatorTest, FamilyListReadsTotalPlaceholderMeMembersAddNewAfterEveryRebuild)
{
    h->login(text(familyRecord(true, 2)));
    ASSERT_EQ(h->service().getFamily(false).vecFamilyMembers.size(), 3u);
    // Checked before the panel is opened: the login alone builds the family list. The three M are
    // the partner and two children.
    EXPECT_EQ(familyShape(), "TPIMMMA");
    h->open();
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    // Taken from the service because the future family is a list of its own and may have another
    // size than the present one.
    const int futureMembers = int(h->service().getFamily(true).vecFamilyMembers.size());
    EXPECT_EQ(familyShape(), "TPI" + QString(futureMembers, 'M') + "A");
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK);
    EXPECT_EQ(familyShape(), "TPIMMMA");
    std::vector<int> indexes;
    for (const CalcListNode& n : *familyList())
        if (n->hasChildren())
            indexes.push_back(n->listIndex);
    // Going to the future and back must number the members from 1 again, without gaps, since these
    // indexes lead back to the service's members.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
}

TEST_F(CalcMediatorTest, FamilyLimitsOfferWhatCanStillBeAdded)
{
    // Codes 4 and 3 are the partner choices, 2 and 1 the child choices. A partner in the record
    // removes the first pair and five children remove the second, so partner and five children
    // leave nothing to offer and the row itself disappears.
    const struct
    {
        bool partner;
        int children;
        std::vector<int> offered; // empty: no add-new row
    } cases[] = {{true, 5, {}}, {false, 5, {4, 3}}, {false, 6, {4, 3}}, {true, 2, {2, 1}}, {false, 0, {4, 3, 2, 1}}};
    for (const auto& c : cases) {
        h->login(text(familyRecord(c.partner, c.children)));
        h->open();
        h->drill(E::ID_FAMILY);
        // The two cases are kept apart because offeredGenders() taps the add-new row, which does
        // not exist here.
        if (c.offered.empty()) {
            EXPECT_EQ(addNewRow(), nullptr) << c.partner << c.children;
        } else {
            EXPECT_EQ(offeredGenders(), c.offered) << c.partner << c.children;
        }
        h->send(C::ON_GO_BACK_BUTTON_CLICK);
    }
}

TEST_F(CalcMediatorTest, AddingAChildWritesItAndGoingBackShowsTheFamily)
{
    h->login(text(familyRecord(true, 1)));
    h->open();
    h->drill(E::ID_FAMILY);
    h->tap(addNewRow());
    EXPECT_EQ(h->panel().breadCrumb()->backLabelText(),
              h->label("@strings/calcCategoryFamily") + " < " +
                  h->label("@strings/calcCategoryFamilyAddNewBreadCrumbLabel"));
    h->tap(h->mediator().lastDataList()->at(0)); // girl
    const CalcListNode editor = h->mediator().lastDataList()->front();
    EXPECT_EQ(editor->customRendererType, VO::CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM);
    // The pick alone writes the member, with age 0 and before any stepper is used: partner and one
    // child become three.
    ASSERT_EQ(h->service().getFamily(false).vecFamilyMembers.size(), 3u);
    EXPECT_EQ(h->service().getFamily(false).vecFamilyMembers.back().age, 0);
    // Two presses more than the range allows; the age has to stop at 18 in the row and in the
    // service alike.
    for (int i = 0; i < 20; ++i)
        h->fromRow(C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS, editor);
    EXPECT_EQ(editor->age(), 18);
    EXPECT_EQ(h->service().getFamily(false).vecFamilyMembers.back().age, 18);
    h->send(C::ON_GO_BACK_BUTTON_CLICK);
    // One step back from the editor skips the gender choices that led to it and lands on the
    // family list, with the new member in it.
    EXPECT_EQ(h->mediator().lastDataList(), familyList());
    EXPECT_EQ(h->panel().breadCrumb()->backLabelText(), h->label("@strings/calcCategoryFamily"));
    EXPECT_EQ(familyShape(), "TPIMMMA");
}

TEST_F(CalcMediatorTest, DeletingTheSecondOfThreeMembersRenumbersTheThird)
{
    h->login(text(familyRecord(true, 2)));
    h->open();
    h->drill(E::ID_FAMILY);
    // A copy, because the deletion changes the service's family and the uids from before are
    // needed to tell who is left.
    const auto members = h->service().getFamily(false).vecFamilyMembers;
    CalcListNode second;
    for (const CalcListNode& n : *familyList())
        if (n->hasChildren() && n->listIndex == 2)
            second = n;
    ASSERT_TRUE(second);
    h->tap(second);
    // Tapping a member's row opens its editor, and the delete event has to come from that editor
    // row, which stands for the member.
    const CalcListNode editor = h->mediator().lastDataList()->front();
    h->fromRow(C::ON_ITEM_RENDERER_DELETE_ITEM, editor);
    const auto& left = h->service().getFamily(false).vecFamilyMembers;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].uid, members[0].uid);
    EXPECT_EQ(left[1].uid, members[2].uid);
    EXPECT_EQ(h->mediator().lastDataList(), familyList());
    std::vector<int> indexes;
    for (const CalcListNode& n : *familyList())
        if (n->hasChildren())
            indexes.push_back(n->listIndex);
    // The former third member moves up from index 3 to 2. Keeping 3 would point past the end of
    // the two members left.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2}));
}

// The gender choices of the add-new row are open when the family is rebuilt
// (a mode switch, the way back to the wizard, the navigation to it). After
// it the panel shows the family list of the mode in force, and each next
// step reaches the member its row shows.
TEST_F(CalcMediatorTest, ARebuildWhileChoicesAreOpenLeavesEveryRowOnItsMember)
{
    using Step = std::function<void(CalcPanelHarness&)>;
    const Step byNavigation = [](CalcPanelHarness& p) { p.open(); };
    // Opens the panel over the wizard, not by navigation; only from there does the way back to the
    // wizard make sense.
    const Step overTheWizard = [](CalcPanelHarness& p) { p.shell->send(NavigationEvent(NavigationEvent::CALC_OVER_WIZARD)); };
    const struct
    {
        const char* name;
        Step open;
        Step rebuild; // leaves the panel open again
    } rebuilds[] = {
        {"mode switch", byNavigation, [](CalcPanelHarness& p) { p.send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK); }},
        {"back to the wizard", overTheWizard,
         [overTheWizard](CalcPanelHarness& p) {
             p.send(C::ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK);
             overTheWizard(p);
         }},
        {"navigation to the wizard", byNavigation,
         [byNavigation](CalcPanelHarness& p) {
             p.shell->send(NavigationEvent::switchTo(NavigationEvent::TARGET_WIZARD));
             byNavigation(p);
         }},
    };
    // Each of the three rebuilds is followed by each of these four steps, which makes twelve runs.
    const char* const actions[] = {"pick", "edit age", "delete", "back"};
    for (const auto& rebuild : rebuilds) {
        for (const char* action : actions) {
            const std::string when = std::string(rebuild.name) + ", then " + action;
            // A fresh harness for each run, so that neither the mode nor the edits of one
            // combination reach the next.
            restart();
            h->login(text(familyRecord(true, 1)));
            rebuild.open(*h);
            h->drill(E::ID_FAMILY);
            h->tap(addNewRow());
            // Makes sure that the choices really are open, as the rebuild would otherwise run from
            // a harmless state and prove nothing.
            ASSERT_EQ(h->mediator().lastDataList()->front()->customRendererType,
                      VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL);
            rebuild.rebuild(*h);
            ASSERT_EQ(h->mediator().lastDataList(), familyList()) << when;
            ASSERT_NE(addNewRow(), nullptr) << when << ": the choices closed";
            expectPanelShowsTheService(when + " (the rebuild)");

            // Asked after the rebuild, since the mode switch leaves the future in force and the
            // other two the present. The family compared below must be the one the panel now
            // shows.
            const bool future = OffCanvasLayerViewMediator::isFuture();
            const auto before = h->service().getFamily(future).vecFamilyMembers;
            const std::string name(action);
            if (name == "pick") {
                h->tap(addNewRow());
                h->tap(h->shown(h->label("@strings/calcChildGenderFemale")));
                const auto& after = h->service().getFamily(future).vecFamilyMembers;
                ASSERT_EQ(after.size(), before.size() + 1) << when;
                // The new member is appended, so its row, counted from 1, has the index that
                // equals the new size.
                EXPECT_EQ(lastMemberRow()->listIndex, int(after.size())) << when;
            } else if (name == "edit age" || name == "delete") {
                const CalcListNode row = lastMemberRow();
                ASSERT_TRUE(row) << when;
                // The uid is noted before the edit. After a deletion the indexes shift, and only
                // the uid still says which member was meant.
                const QString uid = before[size_t(row->listIndex - 1)].uid;
                h->tap(row);
                const CalcListNode editor = h->mediator().lastDataList()->front();
                if (name == "delete") {
                    h->fromRow(C::ON_ITEM_RENDERER_DELETE_ITEM, editor);
                    const auto& after = h->service().getFamily(future).vecFamilyMembers;
                    ASSERT_EQ(after.size(), before.size() - 1) << when;
                    for (const FamilyMemberDAO& member : after)
                        EXPECT_NE(member.uid, uid) << when << ": another member went";
                    EXPECT_EQ(h->mediator().lastDataList(), familyList()) << when;
                } else {
                    for (int i = 0; i < 3; ++i)
                        h->fromRow(C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS, editor);
                    const auto& after = h->service().getFamily(future).vecFamilyMembers;
                    // Stepping an age keeps the order and the number of members, so the same
                    // position can be compared before and after.
                    for (size_t i = 0; i < after.size(); ++i) {
                        if (after[i].uid != uid) {
                            EXPECT_EQ(after[i].age, before[i].age) << when << ": another member aged";
                        }
                    }
                }
            } else {
                h->send(C::ON_GO_BACK_BUTTON_CLICK);
                // A single step back leads to the outgoing list, so the closed choices have left
                // no extra level behind.
                EXPECT_EQ(h->mediator().lastDataList(), h->model().listOutgoing()) << when;
                EXPECT_EQ(h->service().getFamily(future).vecFamilyMembers.size(), before.size()) << when;
            }
            // Holds after "back" too, where the panel shows another list, because the rows are
            // read from the family category in the model.
            expectPanelShowsTheService(when);
        }
    }
}

// Each family edit reaches the service before the rows and totals are drawn.
TEST_F(CalcMediatorTest, TotalsOnScreenAreTheServicesRightAfterEachFamilyEdit)
{
    h->login(text(familyRecord(false, 0)));
    h->open();
    h->drill(E::ID_FAMILY);
    h->tap(addNewRow());
    h->tap(h->shown(h->label("@strings/calcChildGenderMale")));
    expectPanelShowsTheService("a son added");
    const CalcListNode editor = h->mediator().lastDataList()->front();
    h->fromRow(C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS, editor);
    expectPanelShowsTheService("his age stepped");
    h->fromRow(C::ON_ITEM_RENDERER_DELETE_ITEM, editor);
    expectPanelShowsTheService("him deleted");
    // An edit outside the family must move the same totals, so the check is repeated with an
    // option of another category.
    h->drill(E::ID_PET);
    h->tap(h->mediator().lastDataList()->at(2));
    expectPanelShowsTheService("a pet chosen");
}

TEST_F(CalcMediatorTest, AHandSetFamilyTotalStaysPerModeAndComesFromTheServiceAtTheNextLogin)
{
    h->login(text(familyRecord(true, 1)));
    h->open();
    h->drill(E::ID_FAMILY);
    const CalcListNode total = familyList()->front();
    h->fromRow(C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, total);
    // Row 2 is "me", after the total and the placeholder. Once the total is set by hand, the rows
    // below it no longer count into the sum, and this flag is how the test sees it.
    EXPECT_TRUE(familyList()->at(2)->ignoreForSumCounting());
    const double byHand = total->value();
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    EXPECT_FALSE(familyList()->at(2)->ignoreForSumCounting()) << "the future starts computed";
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK);
    EXPECT_TRUE(familyList()->at(2)->ignoreForSumCounting());
    EXPECT_EQ(h->category(E::ID_FAMILY)->value(), byHand);

    // A next user without a hand-set total counts the members again.
    const QString progress = h->service().progressData();
    // The progress was taken before this logout, while the service still held the first user's
    // edits.
    h->logout();
    h->login(text(familyRecord(false, 1)));
    EXPECT_FALSE(familyList()->at(2)->ignoreForSumCounting());
    // And the first user's own hand-set total comes back with their progress.
    h->logout();
    h->login(text(familyRecord(true, 1)), progress);
    EXPECT_TRUE(familyList()->at(2)->ignoreForSumCounting());
}

// The income rows depend on the record, so the second login must build them anew: ten instead of
// nine, with the capital change row at index 5.
TEST_F(CalcMediatorTest, AUserOfTheOtherVariantGetsTheirOwnIncomeRows)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    EXPECT_EQ(h->model().listIncome()->size(), 9u);
    h->logout();
    h->login(fixture("zorizad-9400-after-2058.json"));
    ASSERT_TRUE(h->service().isKapitalWandler());
    EXPECT_EQ(h->model().listIncome()->size(), 10u);
    EXPECT_EQ(h->model().listIncome()->at(5)->expenseId, E::ID_INCOME_CAPITAL_CHANGE_CURRENT);
}

TEST_F(CalcMediatorTest, CompanyPensionDrillsDownToOneOrThreeClaimsAndTheirSum)
{
    for (const auto& [file, claims] : {std::pair{"married-church-vo2002-9005.json", 1}, {"statement-claims-9211.json", 3}}) {
        h->login(fixture(file));
        const CalcListNode pension = h->model().listIncome()->at(3);
        ASSERT_TRUE(pension->goDeeper) << file;
        // One row for each claim and one for their sum: 1 gives two rows, 3 gives four.
        ASSERT_EQ(int(pension->children->size()), claims + 1) << file;
        EXPECT_EQ(pension->children->back()->customRendererType, VO::CUSTOM_RENDERER_TYPE_TOTAL);
        h->open();
        // The pension row is not among the rows shown in present mode, so the switch has to come
        // before the tap.
        h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
        h->tap(pension);
        const CalcListNode first = pension->children->front();
        const double before = h->service().firstClaimAmount();
        h->fromRow(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, first);
        EXPECT_EQ(h->service().firstClaimAmount(), before + 10);
        // A step on one claim has to run up through the sum row to the pension row one level
        // above.
        EXPECT_EQ(pension->children->back()->value(), pension->value());
        // Mode and level are put back before the next record logs in.
        h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK);
        h->send(C::ON_GO_BACK_BUTTON_CLICK);
        h->logout();
    }
}

TEST_F(CalcMediatorTest, ClosingSendsItsNoticeAndTheWizardLockLastsUntilTheNextOpening)
{
    h->shell->record(NavigationEvent::OFFCANVAS_CLOSED);
    h->shell->record(NavigationEvent::WIZARD_OFFCANVAS_CLOSED);
    // The blurred background sends a notice even before any login, with the panel never opened; it
    // is the first entry of the list below.
    h->shell->send(NavigationEvent(NavigationEvent::DASHBOARD_BLUROVERLAY_CLICKED));
    h->login(fixture("married-church-vo2002-9005.json"));
    h->shell->send(NavigationEvent(NavigationEvent::CALC_OVER_WIZARD));
    EXPECT_FALSE(h->mediator().switchToFutureBtnEnabled());
    h->send(C::ON_CLOSE_BTN_CLICK);
    // The panel is closed already, yet this click still sends the wizard's notice, because closing
    // does not lift the lock. Only open() does, so the four closings are heard as plain, wizard,
    // wizard, plain.
    h->shell->send(NavigationEvent(NavigationEvent::DASHBOARD_BLUROVERLAY_CLICKED));
    h->open();
    h->send(C::ON_CLOSE_BTN_CLICK);
    EXPECT_EQ(h->shell->heardTypes(),
              (QStringList{NavigationEvent::OFFCANVAS_CLOSED, NavigationEvent::WIZARD_OFFCANVAS_CLOSED,
                           NavigationEvent::WIZARD_OFFCANVAS_CLOSED, NavigationEvent::OFFCANVAS_CLOSED}));
}

TEST_F(CalcMediatorTest, OpeningAgainShowsTheListOfTheCloseAndTheWizardSwitchesToToday)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    h->drill(E::ID_HOUSING);
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    // Kept to compare the list itself after the reopening: the panel must come back to housing and
    // not to the top level.
    const CalcListPtr shown = h->mediator().lastDataList();
    h->send(C::ON_CLOSE_BTN_CLICK);
    h->open();
    EXPECT_EQ(h->mediator().lastDataList(), shown);
    EXPECT_TRUE(OffCanvasLayerViewMediator::isFuture());
    // Closing and opening leave the future mode alone, but navigating to the wizard sets it back
    // to the present.
    h->shell->send(NavigationEvent::switchTo(NavigationEvent::TARGET_WIZARD));
    EXPECT_FALSE(OffCanvasLayerViewMediator::isFuture());
}

TEST_F(CalcMediatorTest, ASubtotalNoticeOfAThrownAwayRowIsDropped)
{
    h->login(fixture("statement-claims-9211.json"));
    h->open();
    h->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    const CalcListNode pension = h->model().listIncome()->at(3);
    int notices = 0;
    h->panel().addEventListener(C::ON_SUB_TOTAL_CHANGE, [&](const Event&) { ++notices; });
    h->tap(pension);
    h->send(C::ON_GO_BACK_BUTTON_CLICK); // the subtotal row goes before its notice
    // The notice is sent with a delay, so time has to pass before its absence means anything.
    Clock::instance().advance(5);
    EXPECT_EQ(notices, 0);
    h->tap(pension);
    Clock::instance().advance(5);
    // The same tap with the row left in place does deliver, which shows that the zero above came
    // from the row's removal. More than one notice is allowed.
    EXPECT_GE(notices, 1);
    EXPECT_EQ(h->panel().breadCrumb()->valueLabelText(),
              CalcCurrencyFormatter::numberToEuro(pension->children->back()->value()));
}

TEST_F(CalcMediatorTest, InfoBadgeOpensTheOverlayOnTheRowAndATapClosesIt)
{
    h->login(fixture("married-church-vo2002-9005.json"));
    h->open();
    const CalcListNode wage = h->model().listIncome()->front();
    // Sent from the row itself, as a tap on its badge would, with the row's id and text as the
    // data from which the overlay is made.
    h->rowOf(wage)->dispatchEvent(C(C::ON_INFO_ICON_CLICK, true, nullptr,
                                    {{"id", wage->id()}, {"infoText", wage->infoText}}));
    ASSERT_NE(h->panel().help(), nullptr);
    EXPECT_EQ(h->panel().help()->maxItems(), 0);
    ASSERT_NE(h->panel().help()->helpPart(), nullptr);
    EXPECT_EQ(h->panel().help()->label()->text(), wage->infoText);
    h->send(C::ON_INFO_OVERLAY_CLICK);
    EXPECT_EQ(h->panel().help(), nullptr);
}

} // namespace
