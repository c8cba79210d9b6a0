#include "platform/AsyncCommand.h"
#include "platform/CommandMap.h"
#include "platform/ErrorReporter.h"
#include "platform/Event.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Macro.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Records which steps ran, in order.
struct Journal
{
    QStringList entries;
};

class RecordingStep : public Command
{
public:
    void execute() override { inject<Journal>().entries << named("name").toString(); }
};

class AsyncStep : public AsyncCommand
{
public:
    void execute() override
    {
        inject<Journal>().entries << named("name").toString();
        if (named("completeNow").toBool())
            complete(named("result").toBool());
        else
            s_pending = this;
    }
    void finish(bool ok) { complete(ok); }
    static inline AsyncStep* s_pending = nullptr;
};

class ThrowingStep : public Command
{
public:
    void execute() override { throw std::runtime_error("step exploded"); }
};

template <bool Atomic> class ThreeStepMacro : public Macro
{
protected:
    void prepare() override
    {
        setAtomic(Atomic);
        addCommand<RecordingStep>({{"name", "one"}});
        addCommand<AsyncStep>({{"name", "two"}, {"completeNow", true}, {"result", false}});
        addCommand<RecordingStep>({{"name", "three"}});
    }
};

class ThrowingMacro : public Macro
{
protected:
    void prepare() override
    {
        addCommand<RecordingStep>({{"name", "before"}});
        addCommand<ThrowingStep>();
        addCommand<RecordingStep>({{"name", "after"}});
    }
};

class WaitingMacro : public Macro
{
protected:
    void prepare() override
    {
        addCommand<AsyncStep>({{"name", "wait"}});
        addCommand<RecordingStep>({{"name", "next"}});
    }
};

class EmptyMacro : public Macro
{
protected:
    void prepare() override {}
};

class MacroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        injector.mapSingleton<Journal>();
        previous = ErrorReporter::setHandler([this](const QString& text) { errors << text; });
    }
    void TearDown() override { ErrorReporter::setHandler(previous); }

    template <class M> std::optional<bool> run()
    {
        auto macro = std::make_unique<M>();
        macro->addCompletionListener([this](bool ok) { result = ok; });
        commands.execute(std::move(macro), nullptr);
        return result;
    }

    EventBus bus;
    Injector injector;
    CommandMap commands{bus, injector};
    std::optional<bool> result;
    QStringList errors;
    ErrorReporter::Handler previous;
};

} // namespace

TEST_F(MacroTest, AtomicSequenceRunsEveryStepAndReportsTheAnd)
{
    const auto result = run<ThreeStepMacro<true>>();
    EXPECT_EQ(injector.get<Journal>().entries, (QStringList{"one", "two", "three"}));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST_F(MacroTest, NonAtomicSequenceStopsAtTheFailingStep)
{
    const auto result = run<ThreeStepMacro<false>>();
    EXPECT_EQ(injector.get<Journal>().entries, (QStringList{"one", "two"}));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST_F(MacroTest, EmptySequenceCompletesWithSuccessAtOnce)
{
    const auto result = run<EmptyMacro>();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
}

TEST_F(MacroTest, AsynchronousStepResumesTheSequenceOnceAndOnlyOnce)
{
    int completions = 0;
    auto macro = std::make_unique<WaitingMacro>();
    macro->addCompletionListener([&] { ++completions; });
    commands.execute(std::move(macro), nullptr);
    EXPECT_EQ(injector.get<Journal>().entries, QStringList{"wait"});
    EXPECT_EQ(commands.runningCount(), 1);

    AsyncStep* step = AsyncStep::s_pending;
    step->finish(true);
    step->finish(false); // a second report has no effect
    EXPECT_EQ(injector.get<Journal>().entries, (QStringList{"wait", "next"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(commands.runningCount(), 0);
}

TEST_F(MacroTest, ErrorInAStepIsReportedOnceAndTheSequenceNeverCompletes)
{
    const auto result = run<ThrowingMacro>();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(injector.get<Journal>().entries, QStringList{"before"});
    EXPECT_EQ(errors, QStringList{"step exploded"});
}

TEST_F(MacroTest, CommandMapRunsFreshInstancesInMappingOrder)
{
    class First : public Command
    {
    public:
        // A reused instance would count its second run.
        void execute() override { inject<Journal>().entries << QString("first:%1").arg(++_runs); }

    private:
        int _runs = 0;
    };
    class Second : public Command
    {
    public:
        void execute() override { inject<Journal>().entries << "second:" + event()->type(); }
    };
    commands.mapEvent<First>("go");
    commands.mapEvent<Second>("go");
    bus.dispatchEvent(Event("go"));
    bus.dispatchEvent(Event("go"));
    EXPECT_EQ(injector.get<Journal>().entries,
              (QStringList{"first:1", "second:go", "first:1", "second:go"}));
}

TEST(InjectorTest, HandsOutOneInstancePerTypeAndMapsAbstractions)
{
    struct Base
    {
        virtual ~Base() = default;
        virtual int id() const = 0;
    };
    struct Impl : Base
    {
        int id() const override { return 7; }
    };
    struct NeedsBase
    {
        explicit NeedsBase(Injector& i) : base(i.get<Base>()) {}
        Base& base;
    };
    Injector injector;
    injector.mapSingletonOf<Base, Impl>();
    injector.mapSingleton<NeedsBase>();
    EXPECT_EQ(&injector.get<Base>(), &injector.get<Base>());
    EXPECT_EQ(&injector.get<NeedsBase>().base, &injector.get<Base>());
    EXPECT_EQ(injector.get<NeedsBase>().base.id(), 7);
    EXPECT_THROW(injector.get<Journal>(), std::logic_error);
}

namespace {
class TracedCommand : public AsyncCommand
{
public:
    explicit TracedCommand(bool* destroyed) : _destroyed(destroyed) {}
    ~TracedCommand() override { *_destroyed = true; }
    void execute() override {}
    void finish() { complete(true); }

private:
    bool* _destroyed;
};
} // namespace

TEST_F(MacroTest, CompletedCommandOutlivesEventsSentFromItsOwnCompletion)
{
    class Follower : public Command
    {
    public:
        void execute() override {}
    };
    commands.mapEvent<Follower>("next");

    bool destroyed = false;
    auto command = std::make_unique<TracedCommand>(&destroyed);
    TracedCommand* raw = command.get();
    bool aliveDuringNestedEvent = false;
    raw->addCompletionListener([&] {
        bus.dispatchEvent(Event("next")); // the command map tidies up here
        aliveDuringNestedEvent = !destroyed;
    });
    commands.execute(std::move(command), nullptr);
    raw->finish();
    EXPECT_TRUE(aliveDuringNestedEvent);
    EXPECT_EQ(commands.runningCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(destroyed);
}
