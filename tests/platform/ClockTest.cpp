#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

class ClockTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::instance().reset(); }
    void TearDown() override { Clock::instance().reset(); }
    Clock& clock = Clock::instance();
};

TEST_F(ClockTest, DelayedCallsRunInDueOrderAtTheirOwnTime)
{
    QList<QPair<QString, qint64>> calls;
    auto record = [&](const QString& name) { return [&, name] { calls.append({name, clock.now()}); }; };
    clock.delayedCall(30, record("c"));
    clock.delayedCall(10, record("a"));
    clock.delayedCall(10, record("b")); // same due time: in order of scheduling
    const auto cancelled = clock.delayedCall(20, record("x"));
    clock.cancel(cancelled);
    clock.delayedCall(5, [&] { clock.delayedCall(10, record("chained")); }); // due at 15

    clock.advance(12);
    clock.advance(100);
    const QList<QPair<QString, qint64>> expected{{"a", 10}, {"b", 10}, {"chained", 15}, {"c", 30}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(clock.now(), 112);
}

TEST_F(ClockTest, CallsOfADestroyedContextAreDropped)
{
    int calls = 0;
    {
        QObject context;
        clock.delayedCall(10, [&] { ++calls; }, &context);
    }
    clock.advance(20);
    EXPECT_EQ(calls, 0);
}

TEST(EasingTest, KnownValues)
{
    struct Case
    {
        const char* name;
        double t;
        double expected;
    };
    const Case cases[] = {
        {"linear", 0.25, 0.25},     {"quadOut", 0.5, 0.75},       {"quadIn", 0.5, 0.25},
        {"quadOut", 0.0, 0.0},      {"quadOut", 1.0, 1.0},        {"circInOut", 0.5, 0.5},
        {"circInOut", 0.25, (1 - std::sqrt(0.75)) / 2},           {"elasticInOut", 0.5, 1.0 - 0.5},
        {"elasticInOut", 0.0, 0.0}, {"elasticInOut", 1.0, 1.0},   {"cubicOut", 0.5, 0.875},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::value(c.name, c.t), c.expected, 1e-9) << c.name << " at " << c.t;
    EXPECT_THROW(Easing::byName("wobbly"), std::invalid_argument);
}

TEST_F(ClockTest, TweenFollowsItsCurveAndCompletesOnTime)
{
    DisplayObject object;
    object.setX(0);
    bool completed = false;
    qint64 completedAt = -1;
    Tween::to(&object, 100, {{"x", 200.0}, {"alpha", 0.0}},
              {.delay = 50, .ease = "quadOut", .onComplete = [&] {
                   completed = true;
                   completedAt = clock.now();
               }});
    clock.advance(50);
    EXPECT_DOUBLE_EQ(object.x(), 0);
    clock.advance(50);
    EXPECT_DOUBLE_EQ(object.x(), 200 * 0.75);
    EXPECT_DOUBLE_EQ(object.alpha(), 0.25);
    clock.advance(500);
    EXPECT_TRUE(completed);
    EXPECT_EQ(completedAt, 150);
    EXPECT_DOUBLE_EQ(object.x(), 200);
    EXPECT_FALSE(Tween::isTweening(&object));
}

TEST_F(ClockTest, KilledTweenStopsWhereItStandsAndDestroyedTargetEndsSilently)
{
    DisplayObject object;
    Tween::to(&object, 100, {{"y", 100.0}});
    clock.advance(50);
    Tween::killTweensOf(&object);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(object.y(), 50);

    auto doomed = std::make_unique<DisplayObject>();
    QPointer<Tween> handle = Tween::to(doomed.get(), 100, {{"y", 100.0}});
    doomed.reset();
    clock.advance(200);
    EXPECT_TRUE(handle.isNull());
}

// The real-time timer sleeps while nothing waits and wakes for the next call;
// the clock keeps the wall time across the sleep, so a call made after an
// idle spell still waits its full delay.
TEST_F(ClockTest, RealTimeTimerSleepsWhileIdleAndWakesForTheNextCall)
{
    clock.startRealTime();
    EXPECT_TRUE(clock.isRealTime());
    EXPECT_FALSE(clock.isTicking());

    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 40)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 before = clock.now();
    EXPECT_GE(before, 40);

    qint64 ranAt = -1;
    clock.delayedCall(30, [&] { ranAt = clock.now(); });
    EXPECT_TRUE(clock.isTicking());
    QElapsedTimer deadline;
    deadline.start();
    while (ranAt < 0 && deadline.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(ranAt, before + 30);
    EXPECT_FALSE(clock.isTicking());

    clock.stopRealTime();
    EXPECT_FALSE(clock.isRealTime());
}
