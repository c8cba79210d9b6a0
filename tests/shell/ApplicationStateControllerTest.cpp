/*
 * Plays a user leaving and returning by emitting Qt's application state signal, and counts the
 * logout requests that follow. Leaving while logged in sets an alarm, returning gives it up, and
 * an alarm that runs out in the background requests the logout; suspending requests it without a
 * wait. Time passes only when a test advances the stepped clock, which also drives the wall clock
 * of the alarm module.
 */
#include "ShellHarness.h"

#include "platform/NativeAlarm.h"
#include "shell/AlarmService.h"
#include "shell/AlarmServiceEvent.h"
#include "shell/ApplicationStateController.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

constexpr qint64 MINUTE = 60000;

class SessionLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell = std::make_unique<ShellHarness>();
        const qint64 base = 1'750'000'000'000 - Clock::instance().now();
        // Captures base by value, so the function does not depend on the fixture, which goes
        // before the shared alarm service does.
        AlarmService::getInstance().nativeModule().setWallClock([base] { return base + Clock::instance().now(); });
        shell->record(SecurityEvent::LOGOUT_REQUEST);
        controller().init();
        // Begins in the foreground, so that the next inactive state counts as a departure.
        os(Qt::ApplicationActive);
    }
    void TearDown() override
    {
        // -1 means that no alarm is set. A pending one sits in the shared service and is cancelled
        // first, while the shell still has the controller that knows its id.
        if (controller().alarmId() >= 0)
            AlarmService::getInstance().cancel(controller().alarmId());
        shell.reset();
    }

    ApplicationStateController& controller() const { return shell->get<ApplicationStateController>(); }
    void loggedIn(bool validated) const { shell->get<CredentialsModel>().setLoginValidated(validated); }
    static void os(Qt::ApplicationState state)
    {
        // Sends the signal alone; the state that qGuiApp itself reports does not change.
        Q_EMIT qGuiApp->applicationStateChanged(state);
    }
    int logouts() const { return shell->count(SecurityEvent::LOGOUT_REQUEST); }
    static void wait(qint64 ms) { Clock::instance().advance(ms); }

    std::unique_ptr<ShellHarness> shell;
};

TEST_F(SessionLifecycle, BackAfterTwoMinutesStaysLoggedIn)
{
    loggedIn(true);
    os(Qt::ApplicationInactive);
    EXPECT_GE(controller().alarmId(), 0);
    wait(2 * MINUTE);
    os(Qt::ApplicationActive);
    EXPECT_EQ(controller().alarmId(), -1);
    // Runs far past the logout time, so an alarm left over from the departure would show.
    wait(30 * MINUTE);
    EXPECT_EQ(logouts(), 0);
}

TEST_F(SessionLifecycle, FiveMinutesInTheBackgroundLogOutOnce)
{
    loggedIn(true);
    os(Qt::ApplicationHidden);
    wait(ApplicationStateController::LOGOUT_TIME_IN_MS - 1);
    EXPECT_EQ(logouts(), 0);
    wait(1);
    EXPECT_EQ(logouts(), 1);
    const auto* request = shell->heard.back().get();
    EXPECT_TRUE(request->bubbles());
    wait(30 * MINUTE);
    EXPECT_EQ(logouts(), 1);
}

// Qt passes through inactive and hidden on the way out: one departure, and
// the alarm keeps the time of the first step.
TEST_F(SessionLifecycle, InactiveThenHiddenIsOneDeparture)
{
    loggedIn(true);
    os(Qt::ApplicationInactive);
    const qint32 alarm = controller().alarmId();
    wait(MINUTE);
    os(Qt::ApplicationHidden);
    EXPECT_EQ(controller().alarmId(), alarm);
    // With the minute before, this is exactly one logout time since the inactive step; an alarm
    // restarted at hidden would still lack a minute.
    wait(ApplicationStateController::LOGOUT_TIME_IN_MS - MINUTE);
    EXPECT_EQ(logouts(), 1);
}

TEST_F(SessionLifecycle, TwoDeparturesInARowLeaveOnlyTheNewestAlarm)
{
    loggedIn(true);
    os(Qt::ApplicationInactive);
    const qint32 first = controller().alarmId();
    wait(MINUTE);
    os(Qt::ApplicationActive);
    os(Qt::ApplicationInactive);
    const qint32 second = controller().alarmId();
    EXPECT_NE(first, second);
    // The first alarm would be due now, one full logout time after the first departure. The second
    // was set a minute later and still has that minute to go.
    wait(ApplicationStateController::LOGOUT_TIME_IN_MS - MINUTE);
    EXPECT_EQ(logouts(), 0);
    wait(MINUTE);
    EXPECT_EQ(logouts(), 1);
}

TEST_F(SessionLifecycle, StaleAlarmNeverLogsOutAUserInTheForeground)
{
    loggedIn(true);
    os(Qt::ApplicationInactive);
    const qint32 alarm = controller().alarmId();
    os(Qt::ApplicationActive);
    // Dispatched by hand, since the real alarm was given up on the return. The second event
    // carries 0, the id that an unreadable level turns into.
    AlarmService::getInstance().dispatchEvent(AlarmServiceEvent(AlarmServiceEvent::ALARM, alarm));
    AlarmService::getInstance().dispatchEvent(AlarmServiceEvent(AlarmServiceEvent::ALARM, 0));
    EXPECT_EQ(logouts(), 0);
}

TEST_F(SessionLifecycle, AlarmAfterAManualLogoutHasNoEffect)
{
    loggedIn(true);
    os(Qt::ApplicationInactive);
    wait(MINUTE);
    // The login ends through the model while the app is away, so nobody is logged in when the
    // alarm's time comes.
    loggedIn(false);
    wait(ApplicationStateController::LOGOUT_TIME_IN_MS);
    EXPECT_EQ(logouts(), 0);
}

TEST_F(SessionLifecycle, SuspendLogsOutAtOnce)
{
    loggedIn(true);
    os(Qt::ApplicationSuspended);
    EXPECT_EQ(logouts(), 1);
}

TEST_F(SessionLifecycle, NobodyLoggedInSetsNoAlarmAndIgnoresSuspend)
{
    os(Qt::ApplicationInactive);
    EXPECT_EQ(controller().alarmId(), -1);
    os(Qt::ApplicationSuspended);
    wait(30 * MINUTE);
    EXPECT_EQ(logouts(), 0);
}

} // namespace
