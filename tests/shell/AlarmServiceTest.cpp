/*
 * Checks alarms on stepped time: the fixture gives the native module a wall clock derived from
 * Clock, so advancing Clock moves both. An alarm set through AlarmService comes back as an
 * AlarmServiceEvent, and the fixture's listener appends its id to fired. The service is one
 * instance shared by the tests, so each test cancels the alarms it created.
 */
#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "platform/NativeAlarm.h"
#include "shell/AlarmService.h"
#include "shell/AlarmServiceEvent.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The wall clock runs with the stepped clock, from a fixed date.
constexpr qint64 EPOCH_BASE = 1'750'000'000'000;

class Alarms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::instance().reset();
        // Chosen so that the wall clock reads EPOCH_BASE here. The function below reads the member
        // on each call, so a test can shift the date later without moving the stepped clock.
        wallOffset = EPOCH_BASE - Clock::instance().now();
        module().setWallClock([this] { return wallOffset + Clock::instance().now(); });
        listeners.listen(AlarmService::getInstance(), AlarmServiceEvent::ALARM,
                         [this](const Event& e) { fired.push_back(e.as<AlarmServiceEvent>()->alarmId()); });
    }
    void TearDown() override
    {
        // The service outlives the fixture, and an alarm left pending could fire into a later
        // test.
        for (qint32 id : created)
            AlarmService::getInstance().cancel(id);
        Clock::instance().reset();
    }

    static NativeAlarm& module() { return AlarmService::getInstance().nativeModule(); }
    qint32 alarmIn(qint64 ms)
    {
        created.push_back(AlarmService::getInstance().setAlarm(AlarmService::getInstance().currentTime().addMSecs(ms)));
        return created.back();
    }

    qint64 wallOffset = 0;
    std::vector<qint32> fired;
    std::vector<qint32> created;
    ListenerScope listeners;
};

TEST_F(Alarms, FiresOnceAtItsDateWithItsId)
{
    const qint32 id = alarmIn(300000);
    Clock::instance().advance(299999);
    EXPECT_TRUE(fired.empty());
    // 299999 + 1 is exactly the 300000 ms asked for: the alarm is due at its date, not after it.
    Clock::instance().advance(1);
    EXPECT_EQ(fired, std::vector<qint32>{id});
    Clock::instance().advance(600000);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Alarms, CancelledAlarmNeverFiresAndOthersStillDo)
{
    const qint32 first = alarmIn(1000);
    const qint32 second = alarmIn(2000);
    EXPECT_NE(first, second);
    AlarmService::getInstance().cancel(first);
    AlarmService::getInstance().cancel(12345); // unknown ids are ignored
    Clock::instance().advance(5000);
    EXPECT_EQ(fired, std::vector<qint32>{second});
}

TEST_F(Alarms, AlarmsFireInTheOrderOfTheirDates)
{
    // Set in the reverse order of their dates, so that firing in the order of creation would fail.
    const qint32 late = alarmIn(3000);
    const qint32 early = alarmIn(1500);
    Clock::instance().advance(10000);
    EXPECT_EQ(fired, (std::vector<qint32>{early, late}));
}

// The machine slept: the wall clock jumped while hardly any process time passed.
TEST_F(Alarms, WallClockJumpPastTheDateFiresWithinOneCheck)
{
    const qint32 id = alarmIn(300000);
    Clock::instance().advance(10);
    // Adds an hour to the wall clock alone. The stepped clock has moved 10 ms, so a single wait of
    // 300000 ms would still have nearly all its time to run; only a repeated look at the wall
    // clock finds the alarm due within one interval.
    wallOffset += 3'600'000;
    Clock::instance().advance(NativeAlarm::CHECK_INTERVAL_MS);
    EXPECT_EQ(fired, std::vector<qint32>{id});
}

TEST_F(Alarms, StatusNoticesBecomeEventsOnlyForTheAlarmCode)
{
    // The signal is emitted by hand, with no alarm set. The foreign code is dropped, while a level
    // that is no number still becomes an event, with id 0.
    Q_EMIT module().status(QStringLiteral("somethingElse"), QStringLiteral("7"));
    Q_EMIT module().status(QStringLiteral("alarm"), QStringLiteral("7"));
    Q_EMIT module().status(QStringLiteral("alarm"), QStringLiteral("not a number"));
    EXPECT_EQ(fired, (std::vector<qint32>{7, 0}));
}

TEST(AlarmServiceIds, LevelIsReadFromItsLeadingDigits)
{
    // Leading blanks are skipped and trailing text is dropped. Without leading digits the id is 0,
    // and so it is for 99999999999, which does not fit into qint32; 2147483647, the largest value
    // that fits, passes unchanged.
    const struct
    {
        const char* level;
        qint32 id;
    } cases[] = {{"42", 42}, {"42abc", 42}, {" 9", 9}, {"-3", -3}, {"abc", 0}, {"", 0},
                 {"99999999999", 0}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(AlarmService::alarmIdOf(QString::fromLatin1(c.level)), c.id) << c.level;
}

TEST(AlarmServiceInstance, IsTheOneInstance)
{
    EXPECT_EQ(&AlarmService::getInstance(), &AlarmService::getInstance());
    EXPECT_STREQ(NativeAlarm::EXTENSION_ID, "com.nordwisp.ext.alarmservice");
}

} // namespace
