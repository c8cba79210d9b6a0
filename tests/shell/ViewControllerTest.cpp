/*
 * Drives the screen controller by events and checks which screen is on the stage, the history
 * behind it and the way the stage is turned. start() builds a fresh context, starts the controller
 * and sends the boot event; from then on switchTo() and goBack() send navigation events, as the
 * app's own code would. Switches and rotation notices are recorded from before the boot event on.
 * Delays run on the test clock, except in the last two tests, where a shown window has to draw in
 * real time.
 */
#include "ShellHarness.h"

#include "calculator/OffCanvasLayerView.h"
#include "platform/StageView.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CredentialsModel.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/ViewController.h"

#include "views/DashboardView.h"
#include "views/components/HeaderView.h"
#include "views/components/menu/MainMenuView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

// Upright for the phone and lying for the tablet; the rotation tests compare width and height
// against these.
constexpr QSizeF PHONE(390, 844);
constexpr QSizeF TABLET(1180, 820);

class ScreenController : public ::testing::Test
{
protected:
    // Can be called repeatedly within a test, each call giving a fresh context. `registered`
    // decides the first screen: the login screen if true, the user authentication screen if not.
    void start(QSizeF stageSize, bool smartphone, bool registered = false)
    {
        // The old harness has to go before the new one is built. Its destructor resets the shared
        // clock, and a plain assignment would run it after the new harness had started.
        shell.reset();
        shell = std::make_unique<ShellHarness>(stageSize);
        // Placed at index 0 before the controller starts, as the splash stands there during a real
        // start.
        splash = shell->root().addChildAt(new ApplicationPreloaderView(&shell->root(), smartphone), 0);
        shell->injector().mapValue(std::make_shared<ViewController>(shell->injector(), smartphone));
        // Has to be set before the boot event, which picks the first screen by it.
        shell->get<CredentialsModel>().setInitialized(registered);
        controller().init();
        // Recording starts before the boot event, so a switch sent during the boot would be
        // counted as well.
        shell->record(N::SWITCH_VIEW);
        shell->record(N::STAGE_ROTATED_LANDSCAPE_WIZARD);
        shell->send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    }
    // The boot ended on a phone stage that a shown window draws.
    void startShown()
    {
        // The window draws the harness's stage, so it is taken down before the harness is.
        window.reset();
        shell.reset();
        shell = std::make_unique<ShellHarness>(PHONE);
        window = std::make_unique<StageView>(&shell->stage());
        window->resize(PHONE.toSize());
        window->show();
        shell->injector().mapValue(std::make_shared<ViewController>(shell->injector(), true));
        controller().init();
        shell->send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    }
    ViewController& controller() const { return shell->get<ViewController>(); }
    void switchTo(quint32 to, const QString& referral = QString()) { shell->send(N::switchTo(to, referral)); }
    void goBack() { shell->send(N(N::GO_BACK)); }
    // Gives null both for an id without a view and for a view that is off the stage.
    DisplayObject* shown(quint32 id) const
    {
        DisplayObject* view = controller().viewOf(id);
        return view && view->isOnStage() ? view : nullptr;
    }
    // The pointers refer to the copies held in the harness's `heard` list, so they are valid until
    // those are removed or the harness is replaced. Switches sent by the test itself are included.
    std::vector<const NavigationEvent*> switches() const
    {
        std::vector<const NavigationEvent*> found;
        for (const auto& e : shell->heard)
            if (e->type() == N::SWITCH_VIEW)
                found.push_back(e->as<NavigationEvent>());
        return found;
    }
    int rotations() const { return shell->count(N::STAGE_ROTATED_LANDSCAPE_WIZARD); }

    std::unique_ptr<ShellHarness> shell;
    // Declared after the harness, so it is destroyed before the stage it shows.
    std::unique_ptr<StageView> window;
    DisplayObject* splash = nullptr;
};

TEST_F(ScreenController, EveryScreenAndPanelIsBuiltOnceAndWaitsOffStage)
{
    // start() is not used: without the boot event the controller is seen right after init(),
    // before any screen is shown.
    shell = std::make_unique<ShellHarness>(PHONE);
    shell->injector().mapValue(std::make_shared<ViewController>(shell->injector(), true));
    controller().init();
    const quint32 screens[] = {N::TARGET_DASHBOARD,       N::TARGET_WEBVIEW_WIKI,    N::TARGET_PLAYER,
                               N::TARGET_DISCLOSURE_VIEW, N::TARGET_WIZARD,          N::TARGET_LOGIN,
                               N::TARGET_OPEN_PDF,        N::TARGET_AUTH_USER,       N::TARGET_SET_PASSWORD,
                               N::TARGET_VIDEO_OVERVIEW,  N::TARGET_CONFIRM_IDENTITY, N::TARGET_CHANGE_PASSWORD,
                               N::TARGET_LOCAL_WEBVIEW};
    for (quint32 id : screens) {
        ASSERT_NE(controller().viewOf(id), nullptr) << std::hex << id;
        EXPECT_FALSE(controller().viewOf(id)->isOnStage()) << std::hex << id;
    }
    // These ids have no view of their own, and asking for them gives null.
    for (quint32 id : {N::TARGET_BERATUNG, N::TARGET_MOCK_VIDEO, N::TARGET_SECOND_MOCK_VIDEO, N::TARGET_LOGOUT})
        EXPECT_EQ(controller().viewOf(id), nullptr) << std::hex << id;
    EXPECT_EQ(controller().viewOf(N::TARGET_WEBVIEW_KONTAKT), controller().viewOf(N::TARGET_WEBVIEW_WIKI));
    EXPECT_EQ(controller().viewOf(N::TARGET_WEBVIEW_LEGAL), controller().viewOf(N::TARGET_WEBVIEW_WIKI));
    // Unlike the screens, the panels stand on the stage from the beginning and are merely hidden.
    for (quint32 id : {N::TARGET_CALCULATOR_OVERLAY, N::TARGET_CONVERSION_CALCULATOR_OVERLAY}) {
        ASSERT_NE(controller().viewOf(id), nullptr);
        EXPECT_TRUE(controller().viewOf(id)->isOnStage());
        EXPECT_FALSE(controller().viewOf(id)->isVisible());
    }
    // -1 stands for no screen so far; the same value becomes the first entry of the history.
    EXPECT_EQ(controller().currentView(), -1);
}

TEST_F(ScreenController, PanelsLieAboveEverythingWithTheConversionPanelOnTop)
{
    start(PHONE, true);
    DisplayObject& root = shell->root();
    DisplayObject* panels = controller().viewOf(N::TARGET_CALCULATOR_OVERLAY)->parentObject();
    // The last child is drawn on top, so the panels' container has to have the highest index.
    EXPECT_EQ(root.getChildIndex(panels), root.numChildren() - 1);
    EXPECT_LT(panels->getChildIndex(controller().viewOf(N::TARGET_CALCULATOR_OVERLAY)),
              panels->getChildIndex(controller().viewOf(N::TARGET_CONVERSION_CALCULATOR_OVERLAY)));
}

TEST_F(ScreenController, BootCompleteRemovesTheSplashAndShowsTheFirstScreen)
{
    const struct
    {
        bool registered;
        quint32 first;
    } cases[] = {{false, N::TARGET_AUTH_USER}, {true, N::TARGET_LOGIN}};
    for (const auto& c : cases) {
        start(PHONE, true, c.registered);
        EXPECT_FALSE(splash->isOnStage());
        EXPECT_NE(shell->root().getChildAt(0), splash);
        EXPECT_EQ(controller().currentView(), qint32(c.first));
        EXPECT_NE(shown(c.first), nullptr);
        // Showing the first screen pushes the id that was current before it, -1.
        EXPECT_EQ(controller().history(), std::vector<qint32>{-1});
    }
}

TEST_F(ScreenController, FirstGoBackSendsTheInvalidIdOnceAndLeavesTheScreen)
{
    start(PHONE, true);
    // The history is {-1}. Going back takes out the -1 and sends the invalid id, which has no
    // view, so the first screen stays. The second call finds the history empty and sends nothing.
    goBack();
    ASSERT_EQ(switches().size(), 1u);
    EXPECT_EQ(switches()[0]->to(), N::TARGET_INVALID);
    EXPECT_FALSE(switches()[0]->saveHistory());
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_AUTH_USER));
    EXPECT_NE(shown(N::TARGET_AUTH_USER), nullptr);
    EXPECT_TRUE(controller().history().empty());

    goBack();
    EXPECT_EQ(switches().size(), 1u);
}

TEST_F(ScreenController, GoBackReturnsToThePreviousScreenAndPushesNothing)
{
    start(PHONE, true, true);
    switchTo(N::TARGET_CONFIRM_IDENTITY);
    // Each switch pushes the screen being left: -1 at the boot, then the login screen.
    EXPECT_EQ(controller().history(), (std::vector<qint32>{-1, qint32(N::TARGET_LOGIN)}));
    EXPECT_EQ(shown(N::TARGET_LOGIN), nullptr);

    goBack();
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_LOGIN));
    EXPECT_NE(shown(N::TARGET_LOGIN), nullptr);
    EXPECT_EQ(shown(N::TARGET_CONFIRM_IDENTITY), nullptr);
    // Going back took the login id out and did not push the screen it left; otherwise two calls in
    // a row would swing between the same two screens.
    EXPECT_EQ(controller().history(), std::vector<qint32>{-1});
}

TEST_F(ScreenController, SwitchToTheShownScreenMakesItReenterAndPushesItsId)
{
    start(PHONE, true);
    switchTo(N::TARGET_DASHBOARD);
    DisplayObject* dashboard = controller().viewOf(N::TARGET_DASHBOARD);
    const Mediator* before = shell->context().mediatorMap().mediatorOf(dashboard);
    ASSERT_NE(before, nullptr);
    int entries = 0;
    // Added once the dashboard is already on the stage, so it counts re-entries and not the first
    // entry.
    dashboard->addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const Event&) { ++entries; });

    switchTo(N::TARGET_DASHBOARD);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(dashboard->isOnStage());
    // A different mediator shows that the view really left the stage and entered it again.
    EXPECT_NE(shell->context().mediatorMap().mediatorOf(dashboard), before);
    // The switch from the dashboard to itself pushes the dashboard's id like any other, so going
    // back once leads to the dashboard again.
    EXPECT_EQ(controller().history(),
              (std::vector<qint32>{-1, qint32(N::TARGET_AUTH_USER), qint32(N::TARGET_DASHBOARD)}));
}

TEST_F(ScreenController, WebViewIdsShareOneObjectThatLeavesAndReenters)
{
    start(PHONE, true);
    switchTo(N::TARGET_WEBVIEW_WIKI);
    DisplayObject* web = controller().viewOf(N::TARGET_WEBVIEW_WIKI);
    int entries = 0;
    web->addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const Event&) { ++entries; });
    // Both ids lead to the same object, yet it has to leave and re-enter, so that one further
    // entry is heard and the current id changes.
    switchTo(N::TARGET_WEBVIEW_KONTAKT);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_WEBVIEW_KONTAKT));
}

TEST_F(ScreenController, PanelSlidesInOverTheScreenLeavingHistoryAndCurrentViewAlone)
{
    start(PHONE, true);
    switchTo(N::TARGET_DASHBOARD);
    // A copy, so it keeps the state from before the panel opens.
    const auto history = controller().history();
    auto* panel = static_cast<OffCanvasLayerView*>(controller().viewOf(N::TARGET_CALCULATOR_OVERLAY));

    switchTo(N::TARGET_CALCULATOR_OVERLAY);
    // Its right edge ends on the stage's: on phones at once, on tablets after
    // a slide of twice the menu's duration.
    EXPECT_TRUE(panel->isVisible());
    // Twice the menu's seconds, in milliseconds: 0.25 s would give 500. The duration depends on
    // the device's display and not on the flag given to start(), so both outcomes are handled.
    const qint64 slideMs = qint64(2000 * OffCanvasLayerView::slideInSpeedSeconds(DeviceUtil::hasSmartphoneDisplay()));
    if (slideMs > 0) {
        EXPECT_GT(panel->x(), PHONE.width() - panel->panelWidth());
        Clock::instance().advance(slideMs);
    }
    // On a stage 390 wide, a panel of width 300 would end at x = 90.
    EXPECT_DOUBLE_EQ(panel->x(), PHONE.width() - panel->panelWidth());
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_DASHBOARD));
    EXPECT_EQ(controller().history(), history);
    EXPECT_NE(shown(N::TARGET_DASHBOARD), nullptr);
}

TEST_F(ScreenController, ReferralChangesOnlyWithANonNullOne)
{
    start(PHONE, true);
    switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY, N::REF_WIZARD);
    EXPECT_EQ(controller().referral(), N::REF_WIZARD);
    // switchTo() passes a null referral here, which leaves the earlier one standing.
    switchTo(N::TARGET_DASHBOARD);
    EXPECT_EQ(controller().referral(), N::REF_WIZARD);
    switchTo(N::TARGET_PLAYER, N::REF_PERSONAL_CONSULTATION);
    EXPECT_EQ(controller().referral(), N::REF_PERSONAL_CONSULTATION);
}

TEST_F(ScreenController, TargetsWithoutAScreenOrOfNoKindAreIgnored)
{
    start(PHONE, true);
    // Two named targets without a screen and two numbers that lead to none: the shown screen stays
    // and nothing is pushed on the history.
    for (quint32 to : {N::TARGET_BERATUNG, N::TARGET_LOGOUT, quint32(0x010000), quint32(3)}) {
        switchTo(to);
        EXPECT_EQ(controller().currentView(), qint32(N::TARGET_AUTH_USER)) << std::hex << to;
        EXPECT_NE(shown(N::TARGET_AUTH_USER), nullptr);
        EXPECT_EQ(controller().history(), std::vector<qint32>{-1});
    }
}

TEST_F(ScreenController, RegistrationAndLogoutReturnToTheLoginScreen)
{
    for (const QString& type : {SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::LOGOUT_RESPONSE}) {
        start(PHONE, true);
        // The wizard turns the phone's stage to landscape, so the last check also shows that the
        // login screen turns it back.
        switchTo(N::TARGET_WIZARD);
        shell->send(SecurityEvent(type, true));
        EXPECT_EQ(controller().currentView(), qint32(N::TARGET_LOGIN));
        EXPECT_EQ(controller().history().back(), qint32(N::TARGET_WIZARD));
        EXPECT_LT(shell->stage().stageWidth(), shell->stage().stageHeight());
    }
}

TEST_F(ScreenController, PhoneTurnsLandscapeForPlayerAndWizardOnlyAndPortraitElse)
{
    start(PHONE, true);
    const struct
    {
        quint32 to;
        bool landscape;
    } steps[] = {{N::TARGET_WIZARD, true},   {N::TARGET_LOGIN, false},    {N::TARGET_PLAYER, true},
                 {N::TARGET_PLAYER, true},   {N::TARGET_DASHBOARD, false}, {N::TARGET_VIDEO_OVERVIEW, false}};
    // The stage is kept from step to step, so the order matters. The player comes twice in a row
    // to show that a landscape stage is not turned once more.
    for (const auto& step : steps) {
        switchTo(step.to);
        const QSizeF size = shell->stage().stageSize();
        EXPECT_EQ(size.width() > size.height(), step.landscape) << std::hex << step.to;
        // Sorting the sides makes both positions comparable: 844 x 390 and 390 x 844 both give 390
        // x 844. Turning swaps the sides and must not change their lengths.
        EXPECT_EQ(QSizeF(std::min(size.width(), size.height()), std::max(size.width(), size.height())), PHONE);
    }
}

TEST_F(ScreenController, PhoneWizardHearsTheRotationHalfASecondAfterTheStageStandsLandscape)
{
    start(PHONE, true);
    switchTo(N::TARGET_WIZARD);
    // Stops one millisecond short of the delay to show that the notice does not come early.
    Clock::instance().advance(ViewController::WIZARD_ROTATED_DELAY_MS - 1);
    EXPECT_EQ(rotations(), 0);
    Clock::instance().advance(1);
    EXPECT_EQ(rotations(), 1);
    // The notice comes once for a switch and is not repeated.
    Clock::instance().advance(10000);
    EXPECT_EQ(rotations(), 1);
}

// The stage turns at once, whatever the window showing it does (this one
// is never shown, so no resize of it ever arrives).
TEST_F(ScreenController, PhoneStageTurnsAtOnceAndTheWizardHearsItHalfASecondLater)
{
    start(PHONE, true);
    StageView window(&shell->stage());
    switchTo(N::TARGET_WIZARD);
    // Checked without advancing the clock: only the notice is delayed, not the turn itself.
    EXPECT_EQ(shell->stage().stageSize(), PHONE.transposed());
    Clock::instance().advance(ViewController::WIZARD_ROTATED_DELAY_MS);
    EXPECT_EQ(rotations(), 1);
    switchTo(N::TARGET_DASHBOARD);
    EXPECT_EQ(shell->stage().stageSize(), PHONE);
}

// The calculator over the wizard turns itself against the landscape stage
// on phones: the stage is shown turned with it until it closes or another
// screen comes; tablets never turn.
TEST_F(ScreenController, PhoneShowsTheStageTurnedWhileTheCalculatorIsOverTheWizard)
{
    const struct
    {
        QSizeF stage;
        bool smartphone;
        QString closing;
        bool turnedOpen;
    } cases[] = {{PHONE, true, N::WIZARD_OFFCANVAS_CLOSED, true},
                 {PHONE, true, N::SWITCH_VIEW, true},
                 {TABLET, false, N::WIZARD_OFFCANVAS_CLOSED, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing.toStdString());
        start(c.stage, c.smartphone);
        // Local to the loop body, so it is gone before the next start() destroys the stage it
        // shows.
        StageView window(&shell->stage());
        switchTo(N::TARGET_WIZARD);
        EXPECT_FALSE(window.quarterTurned());
        shell->send(N(N::CALC_OVER_WIZARD, true, false));
        EXPECT_EQ(window.quarterTurned(), c.turnedOpen);
        // A switch to another screen has to end the turned display just as the closing event does.
        if (c.closing == N::SWITCH_VIEW)
            switchTo(N::TARGET_LOGIN);
        else
            shell->send(N(c.closing));
        EXPECT_FALSE(window.quarterTurned());
    }
}

TEST_F(ScreenController, EachPhoneSwitchToPlayerOrWizardEndsInItsOwnRotationNotice)
{
    start(PHONE, true);
    switchTo(N::TARGET_PLAYER);
    // Sent without advancing the clock, while the player's notice is still pending. Both notices
    // arrive after one delay, so the second switch does not cancel the first one's.
    switchTo(N::TARGET_WIZARD);
    Clock::instance().advance(ViewController::WIZARD_ROTATED_DELAY_MS);
    EXPECT_EQ(rotations(), 2);
}

TEST_F(ScreenController, TabletStaysLandscapeAndTellsOnlyTheWizard)
{
    start(TABLET, false);
    // On a phone this switch would bring a notice; on a tablet it brings none, however long the
    // wait.
    switchTo(N::TARGET_PLAYER);
    Clock::instance().advance(5000);
    EXPECT_EQ(rotations(), 0);
    EXPECT_EQ(shell->stage().stageSize(), TABLET);

    switchTo(N::TARGET_WIZARD);
    Clock::instance().advance(ViewController::WIZARD_ROTATED_DELAY_MS - 1);
    EXPECT_EQ(rotations(), 0);
    Clock::instance().advance(1);
    EXPECT_EQ(rotations(), 1);
    switchTo(N::TARGET_LOGIN);
    Clock::instance().advance(5000);
    EXPECT_EQ(rotations(), 1);
    EXPECT_EQ(shell->stage().stageSize(), TABLET);
}

TEST_F(ScreenController, DashboardIsBuiltPortraitOnPhonesAndStageSizedOnTablets)
{
    const struct
    {
        QSizeF stage;
        bool smartphone;
        // The size expected of the dashboard. In the second case the phone starts lying, at 844 x
        // 390, and the dashboard is still built as 390 x 844.
        QSizeF dashboard;
    } cases[] = {{PHONE, true, PHONE}, {PHONE.transposed(), true, PHONE}, {TABLET, false, TABLET}};
    for (const auto& c : cases) {
        start(c.stage, c.smartphone);
        const auto* dashboard = dynamic_cast<DashboardView*>(controller().viewOf(N::TARGET_DASHBOARD));
        ASSERT_NE(dashboard, nullptr);
        EXPECT_EQ(dashboard->screenSize(), c.dashboard);
    }
}

} // namespace

// The first screen shows no bar: on a shown stage the header and the menu
// are made once that screen has been drawn, between the screens and the
// panels, or at once by a switch before that, after which the header shows
// as the screen switched to wants it.
TEST_F(ScreenController, BarsAreMadeAfterTheFirstScreensFrameOrAtAnEarlierSwitch)
{
    for (const bool switchEarly : {false, true}) {
        startShown();
        DisplayObject& root = shell->root();
        // Searches anew on each call, because the header appears in the course of the test; null
        // means it has not been made yet.
        const auto header = [&root]() -> HeaderView* {
            for (int i = 0; i < root.numChildren(); ++i)
                if (auto* found = dynamic_cast<HeaderView*>(root.getChildAt(i)))
                    return found;
            return nullptr;
        };
        EXPECT_EQ(header(), nullptr) << switchEarly;
        if (switchEarly) {
            switchTo(N::TARGET_DASHBOARD);
            ASSERT_NE(header(), nullptr);
            EXPECT_TRUE(header()->isVisible()) << "the header shows on the dashboard";
        }
        // Drawing is driven by Qt's event loop and not by the test clock, so real time is
        // measured. The limit of two seconds ends the wait if no header appears.
        QElapsedTimer clock;
        clock.start();
        while (!header() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_NE(header(), nullptr) << switchEarly;
        // Made after the first screen's frame, the header stays hidden; made by the switch to the
        // dashboard, it is visible.
        EXPECT_EQ(header()->isVisible(), switchEarly);
        // The expected order from the bottom up is screens at `at` - 2, menu at `at` - 1, header
        // at `at` and panels at `at` + 1.
        const int at = root.getChildIndex(header());
        EXPECT_NE(dynamic_cast<MainMenuView*>(root.getChildAt(at - 1)), nullptr) << switchEarly;
        EXPECT_EQ(root.getChildAt(at - 2)->parentObject(), &root);
        EXPECT_EQ(shown(switchEarly ? N::TARGET_DASHBOARD : N::TARGET_AUTH_USER)->parentObject(),
                  root.getChildAt(at - 2))
            << "the screens stand beneath the bars";
        EXPECT_EQ(controller().viewOf(N::TARGET_CALCULATOR_OVERLAY)->parentObject(), root.getChildAt(at + 1))
            << "the panels stand above them";
    }
}

// The panels cannot be reached from the first screen: on a shown stage they
// are made once that screen has been drawn, or at once when asked for.
TEST_F(ScreenController, PanelsAreMadeAfterTheFirstScreensFrameOrWhenAskedFor)
{
    for (const bool askEarly : {false, true}) {
        startShown();
        // The container of the panels is the topmost child and exists from the start; what comes
        // later is its content.
        const DisplayObject& panels = *shell->root().getChildAt(shell->root().numChildren() - 1);
        EXPECT_EQ(panels.numChildren(), 0) << askEarly;
        if (askEarly) {
            // Asking for one panel makes both, as the count of two below shows.
            ASSERT_NE(controller().viewOf(N::TARGET_CALCULATOR_OVERLAY), nullptr);
            EXPECT_EQ(panels.numChildren(), 2);
        }
        QElapsedTimer clock;
        clock.start();
        // Ends at once if the panels were asked for above; otherwise events are processed until
        // the first frame has been drawn and the panels made.
        while (panels.numChildren() == 0 && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(panels.numChildren(), 2) << askEarly;
        EXPECT_TRUE(shown(N::TARGET_AUTH_USER)) << askEarly;
        EXPECT_EQ(&panels, controller().viewOf(N::TARGET_CALCULATOR_OVERLAY)->parentObject()) << askEarly;
    }
}
