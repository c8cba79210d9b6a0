// The calculator panel in the real app window: a demo user logs in, opens
// the calculator, raises the additional income with the stepper, adds a
// child and raises the pet total, all by taps through the window. After
// each edit the tabs and the total bar show quorb-calc's figures for the
// same record, the service's progress and the same today.
#include "support/AppWindowFixture.h"
#include "support/QuorbCalcRun.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcHeader.h"
#include "calculator/CalculatorModel.h"
#include "platform/EventBus.h"
#include "calculator/CalcHelp.h"
#include "calculator/CalcSubNavigation.h"
#include "calculator/CalcTabBar.h"
#include "calculator/CalcTabBarButton.h"
#include "calculator/CalcTotal.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/renderer/CalcBreadCrumb.h"
#include "calculator/renderer/CalcListBaseItemRenderer.h"
#include "calculator/renderer/CalcListEditChildItemRenderer.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbService.h"
#include "shell/ApplicationContext.h"
#include "shell/DeviceUtil.h"
#include "shell/components/UIButton.h"

#include <QJsonObject>
#include <functional>
#include <optional>

namespace {

using N = NavigationEvent;
using E = ExpenseIDs;

const QString FIRST_PASSWORD = QStringLiteral("Sonnenblume#2024");

class CalculatorUiTest : public AppWindowFixture
{
protected:
    QuorbService& service() const { return app->context().injector().get<QuorbService>(); }
    OffCanvasLayerView& panel() const { return screen<OffCanvasLayerView>(N::TARGET_CALCULATOR_OVERLAY); }

    // quorb-calc's figures for the demo user's record with the service's progress.
    QJsonObject calcFigures() const
    {
        return quorbcalc::figures(QStringLiteral("nwdemo"), service().progressData(), storage.path());
    }
    // The tabs and the total bar show the figures of that mode.
    void expectFigures(bool future, const char* after)
    {
        const QJsonObject figures = calcFigures();
        const double income = figures.value(future ? "pensionsNetto" : "incomeNetto").toDouble();
        const double expenses = figures.value(future ? "totalExpensesFuture" : "totalExpenses").toDouble();
        EXPECT_EQ(panel().tabBar()->tab(0)->valueText(), CalcCurrencyFormatter::numberToEuro(income)) << after;
        EXPECT_EQ(panel().tabBar()->tab(1)->valueText(), CalcCurrencyFormatter::numberToEuro(expenses)) << after;
        EXPECT_EQ(panel().totalSum()->totalSumLabel()->text(), CalcCurrencyFormatter::numberToEuro(income - expenses))
            << after;
    }
    template <class Row = CalcListBaseItemRenderer> Row* row(int expenseId, int kind = -1) const
    {
        for (CalcListRenderer* r : panel().currentListItems())
            if (r->data()->expenseId == expenseId && (kind < 0 || r->data()->customRendererType == kind))
                if (auto* typed = dynamic_cast<Row*>(r))
                    return typed;
        return nullptr;
    }
    CalcListBaseItemRenderer* rowLabelled(const QString& start) const
    {
        for (CalcListRenderer* r : panel().currentListItems())
            if (r->data()->label.startsWith(start))
                return dynamic_cast<CalcListBaseItemRenderer*>(r);
        return nullptr;
    }
    void openCalculator()
    {
        // The dashboard's calculator tile is not built yet: its request.
        app->context().bus().dispatchEvent(N::switchTo(N::TARGET_CALCULATOR_OVERLAY));
        runFor(500);
    }
    // The phone layout closes from the header, the tablet layout from the
    // button left of the panel's body.
    DisplayObject* closeButton() const
    {
        return DeviceUtil::hasSmartphoneDisplay() ? panel().header()->closeButtonHitArea()
                                                  : panel().closeButtonHitArea();
    }
    void finishTour()
    {
        for (int i = 0; i < 5 && panel().help(); ++i)
            tap(*panel().help());
    }
    // From the family list: the add-new row, the girl, then her age stepped up.
    void addDaughterAged(int age)
    {
        CalcListBaseItemRenderer* addNew = rowLabelled(CalculatorModel::text("@strings/calcCategoryFamilyAddNew"));
        ASSERT_NE(addNew, nullptr);
        tap(*addNew);
        CalcListBaseItemRenderer* girl = rowLabelled(CalculatorModel::text("@strings/calcChildGenderFemale"));
        ASSERT_NE(girl, nullptr);
        tap(*girl);
        auto* editor = dynamic_cast<CalcListEditChildItemRenderer*>(panel().currentListItems().front());
        ASSERT_NE(editor, nullptr);
        for (int i = 0; i < age; ++i)
            tap(*editor->ageStepper()->plusButton());
    }
    void openCalculatorAsTheDemoUser()
    {
        registerDemoUser(FIRST_PASSWORD);
        ASSERT_TRUE(waitForTheNextSecond());
        login(FIRST_PASSWORD);
        ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
        runFor(500);
        openCalculator();
        ASSERT_TRUE(panel().isVisible());
    }
};

TEST_F(CalculatorUiTest, EditsShowQuorbCalcsFiguresAndComeBackAfterTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(openCalculatorAsTheDemoUser());
    ASSERT_NE(panel().help(), nullptr) << "the first opening shows the tour";
    finishTour();
    ASSERT_EQ(panel().help(), nullptr);
    expectFigures(false, "opening");

    // The additional income, one step up.
    CalcListBaseItemRenderer* income = row(E::ID_ADDITIONAL_INCOME);
    ASSERT_TRUE(income && income->numStepper());
    const double incomeBefore = service().additionalIncome();
    tap(*income->numStepper()->plusButton());
    EXPECT_EQ(service().additionalIncome(), incomeBefore + 10);
    expectFigures(false, "the stepper");

    // A daughter of two from the family's add-new row.
    tap(*panel().tabBar()->tab(1));
    ASSERT_NE(row(E::ID_FAMILY), nullptr);
    tap(*row(E::ID_FAMILY));
    const size_t members = service().getFamily(false).vecFamilyMembers.size();
    ASSERT_NO_FATAL_FAILURE(addDaughterAged(2));
    ASSERT_EQ(service().getFamily(false).vecFamilyMembers.size(), members + 1);
    EXPECT_EQ(service().getFamily(false).vecFamilyMembers.back().age, 2);
    expectFigures(false, "the child");

    // The pet total, raised by hand.
    tap(*panel().breadCrumb());
    tap(*panel().breadCrumb());
    ASSERT_NE(row(E::ID_PET), nullptr);
    tap(*row(E::ID_PET));
    CalcListBaseItemRenderer* petTotal = row(E::ID_PET, CalcListDataVO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE);
    ASSERT_TRUE(petTotal && petTotal->numStepper());
    const double petBefore = service().getPetExpense(false);
    tap(*petTotal->numStepper()->plusButton());
    EXPECT_EQ(service().getManualValueForId(E::ID_PET, false), int(petBefore) + 10);
    expectFigures(false, "the pet total");

    // The pension start.
    tap(*panel().subNavigation()->futureBtn());
    ASSERT_TRUE(OffCanvasLayerViewMediator::isFuture());
    finishTour();
    expectFigures(true, "the pension start");
    tap(*panel().subNavigation()->presentBtn());

    // Logout and a new login: all three edits are back.
    ASSERT_NE(closeButton(), nullptr);
    tap(*closeButton());
    runFor(500); // the panel's slide out (none on phones)
    chooseFromMenu("Ausloggen");
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    ASSERT_TRUE(waitForTheNextSecond());
    login(FIRST_PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(500);
    openCalculator();
    EXPECT_EQ(service().additionalIncome(), incomeBefore + 10);
    EXPECT_EQ(service().getFamily(false).vecFamilyMembers.size(), members + 1);
    EXPECT_EQ(service().getManualValueForId(E::ID_PET, false), int(petBefore) + 10);
    expectFigures(false, "the next login");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// A held "+" repeats only while the finger stays on it: sliding off onto the
// row beside it, or down onto the total bar (the list then takes the drag
// and the button loses the press), ends the repeat where it is.
TEST_F(CalculatorUiTest, AHeldStepperStopsWhenTheFingerLeavesItsButton)
{
    ASSERT_NO_FATAL_FAILURE(openCalculatorAsTheDemoUser());
    finishTour();
    const struct
    {
        const char* road;
        std::function<QPoint(QPoint from)> to;
    } roads[] = {
        {"onto the row's label",
         [this](QPoint from) {
             const QRect shown = pointer->windowRect(*row(E::ID_ADDITIONAL_INCOME));
             return QPoint(shown.left() + shown.width() / 4, from.y());
         }},
        {"down onto the total bar", [this](QPoint) { return *pointer->visiblePoint(*panel().totalSum()); }},
    };
    for (const auto& road : roads) {
        CalcListBaseItemRenderer* income = row(E::ID_ADDITIONAL_INCOME);
        ASSERT_TRUE(income && income->numStepper()) << road.road;
        IconButton& plus = *income->numStepper()->plusButton();
        const double before = service().additionalIncome();
        const std::optional<QPoint> from = pointer->pressablePoint(plus);
        ASSERT_TRUE(from) << road.road;
        const QPoint to = road.to(*from);
        pointer->press(*from);
        runFor(400);
        EXPECT_GT(service().additionalIncome(), before + 10) << road.road << ": the hold repeats";
        for (int i = 1; i <= 10; ++i) {
            pointer->move(*from + (to - *from) * i / 10);
            runFor(16);
        }
        pointer->release(to);
        const double left = service().additionalIncome();
        runFor(2000);
        EXPECT_EQ(service().additionalIncome(), left) << road.road;
        EXPECT_EQ(plus.icon()->alpha(), 1) << road.road << ": the pressed look is gone";
        expectFigures(false, road.road);
        runFor(1000); // the list settles
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// The choices of the add-new row are open when the user turns to the pension
// start: the panel shows that family, and the daughter added there and her
// age reach the pension start's family, nobody else.
TEST_F(CalculatorUiTest, AMemberAddedAfterTheModeSwitchIsTheOneThatIsEdited)
{
    ASSERT_NO_FATAL_FAILURE(openCalculatorAsTheDemoUser());
    finishTour();
    tap(*panel().tabBar()->tab(1));
    ASSERT_NE(row(E::ID_FAMILY), nullptr);
    tap(*row(E::ID_FAMILY));
    const QString addNewLabel = CalculatorModel::text("@strings/calcCategoryFamilyAddNew");
    ASSERT_NE(rowLabelled(addNewLabel), nullptr);
    tap(*rowLabelled(addNewLabel));
    ASSERT_NE(rowLabelled(CalculatorModel::text("@strings/calcChildGenderFemale")), nullptr);

    tap(*panel().subNavigation()->futureBtn());
    ASSERT_TRUE(OffCanvasLayerViewMediator::isFuture());
    finishTour();
    ASSERT_NE(rowLabelled(addNewLabel), nullptr) << "the family list of the pension start is shown";
    const auto before = service().getFamily(true).vecFamilyMembers;
    ASSERT_NO_FATAL_FAILURE(addDaughterAged(3));
    const auto& after = service().getFamily(true).vecFamilyMembers;
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back().age, 3);
    EXPECT_FALSE(after.back().isPartner);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].age, before[i].age) << "member " << i;
    expectFigures(true, "the daughter at the pension start");

    tap(*panel().breadCrumb());
    CalcListBaseItemRenderer* daughter = rowLabelled(CalculatorModel::getGenderLabel(CalcListDataVO::GENDER_CHILD_FEMALE));
    ASSERT_NE(daughter, nullptr) << "her row is in the family list";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

} // namespace
