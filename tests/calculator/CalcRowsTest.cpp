/*
 * Tests what the calculator's list rows show for their nodes and which events they send when
 * touched. rowFor builds a row, puts it on the fixture's stage and then gives it a node; the
 * fixture notes the events that reach the root. Some tests change the node afterwards and expect
 * the row to follow by itself. Most taps are dispatched straight to a part of the row, but one
 * test goes through a real window to cover finding the part under the mouse.
 */
#include "CalcWidgetFixture.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalculatorModel.h"
#include "calculator/renderer/CalcAddNewItemRenderer.h"
#include "calculator/renderer/CalcListEditChildItemRenderer.h"
#include "calculator/renderer/CalcListInComeItemRenderer.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/CalcSubTotal.h"
#include "calculator/renderer/IconButton.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "shell/components/HitArea.h"
#include "support/WindowPointer.h"

namespace {

using VO = CalcListDataVO;
using C = CalcSideBarEvent;

class CalcRowsTest : public CalcWidgetFixture
{
protected:
    // The base row takes an extra flag for the editable total, so its constructor call differs;
    // for other row types subTotal has no effect. The stage owns the row, and each call adds one
    // more, so several rows may show the same node.
    template <class Row = CalcListBaseItemRenderer> Row* rowFor(const CalcListNode& node, bool subTotal = false)
    {
        Row* row;
        if constexpr (std::is_same_v<Row, CalcListBaseItemRenderer>)
            row = show(std::make_unique<Row>(390, 130, subTotal, true));
        else
            row = show(std::make_unique<Row>(390, 130, true));
        row->setData(node);
        return row;
    }
    static CalcListNode node(double value, bool stepper = false, bool currency = true)
    {
        auto n = std::make_shared<VO>();
        n->label = QStringLiteral("Haustiere");
        n->iconStr = QStringLiteral("iconCalcPet");
        n->isStepper = stepper;
        n->showsCurrency = currency;
        n->setValue(value);
        return n;
    }
};

TEST_F(CalcRowsTest, AmountTextsByKindOfNode)
{
    // Zero and NaN both count as no amount and show dashes. Without currency a number appears
    // plainly and with a decimal point, so 2.5 stays "2.5", while 1234.5 as currency goes through
    // the formatter.
    const struct
    {
        double value;
        bool stepper;
        bool currency;
        QString text;
    } cases[] = {{0, false, true, "---,--"},
                 {VO::NaN, false, true, "---,--"},
                 {3, true, false, "3"},
                 {2.5, true, false, "2.5"},
                 {1234.5, false, true, CalcCurrencyFormatter::numberToEuro(1234.5)}};
    for (const auto& c : cases)
        EXPECT_EQ(rowFor(node(c.value, c.stepper, c.currency))->valueLabel()->text(), c.text) << c.value;
}

TEST_F(CalcRowsTest, ANodeLeftOutOfTheSumHidesItsAmountExceptOnTheEditableTotal)
{
    CalcListNode n = node(40);
    n->setIgnoreForSumCounting(true);
    EXPECT_FALSE(rowFor(n)->valueLabel()->isVisible());
    EXPECT_TRUE(rowFor(n, true)->valueLabel()->isVisible());
    // The row is built while the node is still left out, so its label starts hidden. Nothing calls
    // setData again; only the node's own event can bring the label back.
    CalcListBaseItemRenderer* row = rowFor(n);
    n->setIgnoreForSumCounting(false);
    EXPECT_TRUE(row->valueLabel()->isVisible()) << "the node's notice brings the row up to date";
}

TEST_F(CalcRowsTest, TapsSendTheClickOnlyWhenTheRowMayReact)
{
    CalcListNode option = node(20);
    option->isSelection = true;
    CalcListBaseItemRenderer* row = rowFor(option);
    click(*row->bgShape());
    EXPECT_EQ(heard, QStringList{C::ON_ITEM_RENDERER_CLICK});
    EXPECT_TRUE(row->selectionBtn()->toggled()) << "the radio flips at once";

    heard.clear();
    pointer(*row->bgShape(), PointerEvent::MOUSE_DOWN, 100);
    // From 100 to 111 the pointer has moved 11 pixels, which makes this click the end of a scroll.
    // click() uses the same height throughout and so always counts as a tap.
    pointer(*row->bgShape(), PointerEvent::CLICK, 111);
    EXPECT_TRUE(heard.isEmpty()) << "a finger that moved 11 pixels scrolled";

    // Choosing a chosen radio option again would change nothing, so the row stays silent.
    option->setSelected(true);
    click(*row->bgShape());
    EXPECT_TRUE(heard.isEmpty()) << "a selected option";

    CalcListNode fixed = node(20);
    fixed->touchable = false;
    click(*rowFor(fixed)->bgShape());
    CalcListNode stepper = node(20, true);
    click(*rowFor(stepper)->bgShape());
    // heard has not been cleared since the scroll, so this check covers both of these rows at
    // once.
    EXPECT_TRUE(heard.isEmpty()) << "a row that is not touchable, and a stepper row's background";
}

TEST_F(CalcRowsTest, TheInfoBadgeSendsOnlyTheInfoEventWithTheNodesIdAndText)
{
    CalcListNode n = node(20);
    n->infoText = QStringLiteral("Erklärung");
    CalcListBaseItemRenderer* row = rowFor(n);
    QVariantMap payload;
    // The fixture notes only the event types, so a listener of its own keeps the values. The list
    // check that follows also proves that the row's click is not sent along with the info event.
    root->addEventListener(C::ON_INFO_ICON_CLICK, [&](const Event& e) { payload = e.as<C>()->values(); });
    click(*row->iconContainer());
    EXPECT_EQ(heard, QStringList{C::ON_INFO_ICON_CLICK});
    EXPECT_EQ(payload.value("id").toInt(), n->id());
    EXPECT_EQ(payload.value("infoText").toString(), n->infoText);
    EXPECT_FALSE(rowFor(node(20))->iconContainer()->mouseEnabled()) << "a plain icon lets taps through";
}

// Through a window, as a mouse clicks: the badge and the icon under it are
// one button that a click anywhere on them reaches, never smaller than the
// least hit area; a plain icon lets the click through to the row.
TEST_F(CalcRowsTest, AClickOnTheBadgeOrItsIconInTheWindowOpensTheInfo)
{
    StageView window(&stage);
    window.resize(390, 844);
    window.show();
    WindowPointer mouse(window);
    CalcListNode withInfo = node(20);
    withInfo->infoText = QStringLiteral("Erklärung");
    withInfo->isSelection = true;
    CalcListNode plain = node(20);
    // Both rows are options that would react to a tap. A click slipping past the badge would thus
    // be heard as a row click and not go unnoticed.
    plain->isSelection = true;
    CalcListBaseItemRenderer* infoRow = rowFor(withInfo);
    CalcListBaseItemRenderer* plainRow = rowFor(plain);
    // Rows are 130 high and start at 0, so 200 keeps the two from covering each other.
    plainRow->setY(200);
    const QRect button = mouse.windowRect(*infoRow->iconContainer());
    EXPECT_GE(button.width(), HitArea::MIN_SIZE);
    EXPECT_GE(button.height(), HitArea::MIN_SIZE);
    const struct
    {
        const DisplayObject* part;
        QString heard;
        const char* what;
    } cases[] = {{infoRow->infoBadge(), C::ON_INFO_ICON_CLICK, "the badge"},
                 {infoRow->icon(), C::ON_INFO_ICON_CLICK, "the icon under the badge"},
                 {plainRow->icon(), C::ON_ITEM_RENDERER_CLICK, "a plain icon"}};
    for (const auto& c : cases) {
        heard.clear();
        // Asks for a point where the part can really be seen, as a covered point would test
        // whatever lies on top. With no such point the test stops before the empty value is used.
        const std::optional<QPoint> at = mouse.visiblePoint(*c.part);
        ASSERT_TRUE(at) << c.what;
        // No CLICK is dispatched by hand here as click() does; press and release at one point have
        // to lead to it.
        mouse.press(*at);
        mouse.release(*at);
        EXPECT_EQ(heard, QStringList{c.heard}) << c.what;
    }
}

TEST_F(CalcRowsTest, IncomeRowShowsGrossAndNetOrTheGrossLineAlone)
{
    CalcListNode n = node(1500);
    // A gross amount of 0 means none is given, so the gross line falls back to the node's value of
    // 1500.
    n->setValueBrutto(0);
    n->setValueNetto(1100);
    auto* row = rowFor<CalcListInComeItemRenderer>(n);
    EXPECT_EQ(row->grossAmount()->text(), CalcCurrencyFormatter::numberToEuro(1500)) << "gross 0: the value";
    EXPECT_EQ(row->netAmount()->text(), CalcCurrencyFormatter::numberToEuro(1100));
    // This is a plain field that sends no notice, so a second row is built to read it. The gross
    // amount set below goes through a setter, and the existing row follows.
    n->hideNettoLabel = true;
    auto* wage = rowFor<CalcListInComeItemRenderer>(n);
    EXPECT_FALSE(wage->netAmount()->isVisible());
    n->setValueBrutto(2000);
    EXPECT_EQ(wage->grossAmount()->text(), CalcCurrencyFormatter::numberToEuro(2000));
}

TEST_F(CalcRowsTest, AMemberRowShowsTheGenderLabelAndAChildsAge)
{
    // Gender 2 is a female child, whose age 7 is added as " (7)". Gender 4 is a female adult, and
    // her age of 31 must not appear.
    for (const auto& [gender, age, suffix] : {std::tuple{2, 7, " (7)"}, std::tuple{4, 31, ""}}) {
        auto member = CalculatorModel::getAddNewItem(nullptr, QStringLiteral("Neu"));
        auto gnode = std::make_shared<VO>();
        gnode->gender = gender;
        gnode->setSelected(true);
        // A member is nested: its child node carries the gender, and the first entry of that
        // node's edit list carries the age. The row has to look two levels down for its label.
        gnode->children = CalculatorModel::getVectorListForEditChild(nullptr, gender, gnode);
        gnode->children->front()->setAge(age);
        member->children = std::make_shared<CalcList>(CalcList{gnode});
        auto* row = rowFor<CalcAddNewItemRenderer>(member);
        EXPECT_EQ(row->label()->text(), CalculatorModel::getGenderLabel(gender) + suffix);
        // The member was made without any gender, so its icon can only come from the row that has
        // shown it.
        EXPECT_EQ(member->iconStr, CalculatorModel::getGenderIcon(gender));
    }
    auto* add = rowFor<CalcAddNewItemRenderer>(CalculatorModel::getAddNewItem(nullptr, QStringLiteral("Neu")));
    EXPECT_FALSE(add->valueLabel()->isVisible()) << "the add look has no amount";
}

TEST_F(CalcRowsTest, EditorOfAPartnerHasNoAgeAndItsDeleteAsksFirst)
{
    CalcListNode partner = CalculatorModel::getVectorListForEditChild(nullptr, VO::GENDER_ADULT_FEMALE, nullptr)->front();
    auto* row = rowFor<CalcListEditChildItemRenderer>(partner);
    EXPECT_FALSE(row->ageStepper()->isVisible());
    click(*row->deleteButton());
    ASSERT_NE(row->confirmation(), nullptr);
    // Cancelling removes the question and sends nothing. The delete button then has to open it
    // anew before the other half can confirm.
    click(*row->cancelHalf());
    EXPECT_EQ(row->confirmation(), nullptr);
    EXPECT_TRUE(heard.isEmpty());
    click(*row->deleteButton());
    click(*row->confirmDeleteHalf());
    EXPECT_EQ(heard, QStringList{C::ON_ITEM_RENDERER_DELETE_ITEM});

    heard.clear();
    CalcListNode child = CalculatorModel::getVectorListForEditChild(nullptr, VO::GENDER_CHILD_MALE, nullptr)->front();
    auto* childRow = rowFor<CalcListEditChildItemRenderer>(child);
    EXPECT_TRUE(childRow->ageStepper()->isVisible());
    // The clock does not move between press and release, so exactly one step is sent. The row
    // turns it into its age event, and the root must not hear the stepper's event as well.
    pointer(*childRow->ageStepper()->plusButton(), PointerEvent::MOUSE_DOWN);
    pointer(*childRow->ageStepper()->plusButton(), PointerEvent::MOUSE_UP);
    EXPECT_EQ(heard, QStringList{C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS}) << "the stepper's own event stops at the row";
}

TEST_F(CalcRowsTest, SubtotalRowShowsThePlaceholderAndAnnouncesTheNumberOneMillisecondLater)
{
    auto n = std::make_shared<VO>();
    n->customRendererType = VO::CUSTOM_RENDERER_TYPE_TOTAL;
    n->setValue(0);
    std::vector<double> announced;
    // Registered before the row is built, so that the announcement for its first value is not
    // missed.
    root->addEventListener(C::ON_SUB_TOTAL_CHANGE,
                           [&](const Event& e) { announced.push_back(e.as<C>()->values().value("subTotal").toDouble()); });
    auto* row = rowFor<CalcSubTotal>(n);
    EXPECT_EQ(row->sumLabel()->text(), "---,--");
    // The announcement waits for the clock, so nothing may be heard while the row is still being
    // set up. After 1 ms the number 0 arrives, although the label shows dashes.
    EXPECT_TRUE(announced.empty());
    Clock::instance().advance(1);
    EXPECT_EQ(announced, std::vector<double>{0});
    n->setValue(250);
    Clock::instance().advance(1);
    // Setting 250 adds one announcement and no more; the first is not repeated.
    EXPECT_EQ(announced, (std::vector<double>{0, 250}));
    EXPECT_EQ(row->sumLabel()->text(), CalcCurrencyFormatter::numberToEuro(250));
}

} // namespace
