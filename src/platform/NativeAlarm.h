#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

// The native alarm module "com.nordwisp.ext.alarmservice" of desktop systems.
//
// An alarm is a point in wall-clock time. The process keeps running while its
// window is hidden or minimised, so the module simply watches the time on the
// one Clock and answers a due alarm with the status notice ("alarm", its id as
// decimal text). The due date is compared with the wall clock at every check
// rather than trusted to a single timer, because a monotonic timer does not
// count the time the machine slept, while the alarm date does.
class NativeAlarm : public QObject
{
    Q_OBJECT

public:
    static constexpr char EXTENSION_ID[] = "com.nordwisp.ext.alarmservice";
    static constexpr char ALARM[] = "alarm";
    // Longest time between two looks at the wall clock.
    static constexpr qint64 CHECK_INTERVAL_MS = 1000;

    // Milliseconds since 1 January 1970 UTC.
    using WallClock = std::function<qint64()>;

    static bool isSupported();

    explicit NativeAlarm(QObject* parent = nullptr);
    ~NativeAlarm() override;

    // "setAlarm": the alarm time in milliseconds since the epoch (a time that
    // is no number sets nothing and answers -1); answers the
    // alarm's id (ids start at 1 and are never reused).
    int setAlarm(double timeMs);
    // "cancel": an unknown or already fired id is ignored.
    void cancel(int alarmId);

    qint64 currentTime() const;
    // Tests tie the wall clock to the stepped Clock.
    void setWallClock(WallClock wallClock);

Q_SIGNALS:
    void status(const QString& code, const QString& level);

private:
    void scheduleCheck();
    void check();

    std::map<int, qint64> _due;
    int _nextId = 1;
    Clock::CallId _check = 0;
    WallClock _wallClock;
};
