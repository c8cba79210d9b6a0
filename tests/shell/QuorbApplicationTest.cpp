/*
 * Checks how the application starts and how errors thrown later, in commands, timers or event
 * delivery, reach the user. The clock, the debug switches and the log buffer are shared by the
 * whole process, so the fixture resets them around the tests. Apps built with makeApp() pass their
 * alerts to a callback that appends them to `alerts`, where a test can count and read them. A
 * small macro with a throwing middle step shows what becomes of a sequence that fails.
 */
#include "QuorbSubsystems.h"
#include "platform/AsyncCommand.h"
#include "platform/Clock.h"
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Macro.h"
#include "platform/MediatorMap.h"
#include "platform/Stage.h"
#include "shell/ApplicationContainerView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/InjectorConfig.h"
#include "shell/QuorbApplication.h"
#include "shell/StatisticsOverlay.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Alert
{
    QString title;
    QString message;
};

class StartUp : public ::testing::Test
{
protected:
    void SetUp() override { Clock::instance().reset(); }
    void TearDown() override
    {
        // These switches are static; one left on would change how the next test's app is built.
        ApplicationModel::DebugLoggingEnabled = false;
        ApplicationModel::DebugPerformanceEnabled = false;
        Debug::reset();
        Clock::instance().reset();
    }
    // The callback captures the fixture, so an app must not outlive it. The tests keep the app in
    // a local variable or a temporary.
    std::unique_ptr<QuorbApplication> makeApp()
    {
        return std::make_unique<QuorbApplication>(quorbSubsystems(), QSizeF(390, 844), [this](const QString& title, const QString& text) {
            alerts.push_back({title, text});
        });
    }
    std::vector<Alert> alerts;
};

// A sequence whose middle step raises an error; its completion would be
// announced on the bus as "sequenceComplete".
struct Journal
{
    // Mapped as a singleton by the test, so the steps of both runs append to one list.
    QStringList steps;
};

// Writes down the name it was given in addCommand(), which makes the order of the executed steps
// visible.
class RecordStep : public Command
{
public:
    void execute() override { inject<Journal>().steps << named("name").toString(); }
};

class ExplodingStep : public Command
{
public:
    void execute() override { throw std::runtime_error("Step exploded."); }
};

// Three steps with the throwing one in the middle: "first" is recorded, "third" must not be, and
// the completion listener must stay silent.
class ExplodingMacro : public Macro
{
protected:
    void prepare() override
    {
        addCommand<RecordStep>({{"name", "first"}});
        addCommand<ExplodingStep>();
        addCommand<RecordStep>({{"name", "third"}});
        addCompletionListener([this] { dispatch(Event("sequenceComplete")); });
    }
};

TEST_F(StartUp, AppIsTheRootWithTheSplashFirst)
{
    auto app = makeApp();
    EXPECT_EQ(app->appStage().root(), app.get());
    EXPECT_EQ(app->appStage().stageSize(), QSizeF(390, 844));
    ASSERT_GE(app->numChildren(), 1);
    EXPECT_EQ(app->getChildAt(0), app->splash());
    EXPECT_NE(dynamic_cast<ApplicationPreloaderView*>(app->splash()), nullptr);
    EXPECT_TRUE(app->splash()->isOnStage());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(alerts.empty()) << alerts.front().message.toStdString();
}

TEST_F(StartUp, InjectorHandsOutOneInstancePerModelAndTheContextItself)
{
    auto app = makeApp();
    Injector& injector = app->context().injector();
    // Compares the addresses of two requests: equal addresses mean one shared instance.
    EXPECT_EQ(&injector.get<CredentialsModel>(), &injector.get<CredentialsModel>());
    EXPECT_EQ(&injector.get<ApplicationContext>(), &app->context());
    EXPECT_EQ(&injector.get<EventBus>(), &app->context().bus());
    EXPECT_EQ(&injector.get<Stage>(), &app->appStage());
}

TEST_F(StartUp, ApplicationContainerGetsItsMediatorOnTheStage)
{
    auto app = makeApp();
    auto* container = app->addChild(std::make_unique<ApplicationContainerView>());
    EXPECT_NE(app->context().mediatorMap().mediatorOf(container), nullptr);
    // Leaving the stage has to end the pairing of view and mediator that entering it made.
    app->removeChild(container);
    EXPECT_EQ(app->context().mediatorMap().mediatorOf(container), nullptr);
}

TEST_F(StartUp, StatisticsOverlayOnlyWithThePerformanceSwitch)
{
    // This app is a temporary and is gone after the statement, so the switch set below is met by a
    // newly built one.
    EXPECT_EQ(makeApp()->statisticsOverlay(), nullptr);

    ApplicationModel::DebugPerformanceEnabled = true;
    auto app = makeApp();
    ASSERT_NE(app->statisticsOverlay(), nullptr);
    EXPECT_TRUE(app->statisticsOverlay()->isOnStage());
}

TEST_F(StartUp, BootingIsSentOnceAfterTheMapsAreFilled)
{
    ApplicationContext context(QSizeF(390, 844));
    QStringList heard;
    bool bubbles = false;
    // Declared after the context, so it is destroyed first and takes its listener off a bus that
    // still exists.
    ListenerScope listeners;
    // Added before the injector configuration, so the listener is in place early. That the mapping
    // is nevertheless found inside it shows that the event is sent after all configurations have
    // run.
    context.addConfiguration([&](ApplicationContext& c) {
        listeners.listen(c.bus(), ApplicationEvent::BOOTING, [&](const Event& e) {
            heard << e.type();
            bubbles = e.bubbles();
            EXPECT_TRUE(c.injector().hasMapping<CredentialsModel>());
        });
    });
    context.addConfiguration([](ApplicationContext& c) { InjectorConfig::configure(c, quorbSubsystems()); });
    context.initialize();
    EXPECT_EQ(heard, QStringList{ApplicationEvent::BOOTING});
    EXPECT_TRUE(bubbles);
    // A context can be initialized once; a second call throws instead of sending the event again.
    EXPECT_THROW(context.initialize(), std::logic_error);
}

TEST_F(StartUp, ErrorInASequenceGivesOneErrorAlertAndTheSequenceNeverCompletes)
{
    // Set before the app is built, so logging is on from its first line.
    ApplicationModel::DebugLoggingEnabled = true;
    Debug::reset(0); // nothing listens on port 0: lines stay in the buffer
    auto app = makeApp();
    alerts.clear(); // only this sequence's errors count here
    ApplicationContext& context = app->context();
    context.injector().mapSingleton<Journal>();
    context.commandMap().mapEvent<ExplodingMacro>("explode");
    int completions = 0;
    ListenerScope listeners;
    listeners.listen(context.bus(), "sequenceComplete", [&](const Event&) { ++completions; });

    context.bus().dispatchEvent(Event("explode"));
    // Gives a late completion or a second alert the chance to appear before the counts are
    // checked.
    Clock::instance().advance(1000);
    QCoreApplication::processEvents();

    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error");
    EXPECT_EQ(alerts[0].message, "Step exploded.");
    // "third" is absent: the error ends the sequence at the step that threw.
    EXPECT_EQ(context.injector().get<Journal>().steps, QStringList{"first"});
    EXPECT_EQ(completions, 0);
    const QStringList lines = Debug::bufferedLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(" - QuorbApplication: Step exploded.")) << lines.last().toStdString();

    // The app goes on: the next event runs a fresh sequence.
    context.bus().dispatchEvent(Event("explode"));
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(context.injector().get<Journal>().steps, QStringList({"first", "first"}));
}

TEST_F(StartUp, ErrorsOfTimersAndEventDeliveryShowTheirText)
{
    auto app = makeApp();
    alerts.clear();
    // Throws a QString, which is not a std::exception, so the handling has to cover both kinds.
    // The call is due at 5 ms and runs when the clock reaches exactly that.
    Clock::instance().delayedCall(5, [] { throw QString("thrown text"); });
    Clock::instance().advance(5);
    // This one is thrown while Qt delivers an event, so it has to be caught inside processEvents()
    // to become an alert.
    QTimer::singleShot(0, [] { throw std::runtime_error("from the event loop"); });
    QCoreApplication::processEvents();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].message, "thrown text");
    EXPECT_EQ(alerts[1].message, "from the event loop");
}

} // namespace
