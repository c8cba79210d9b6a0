/*
 * Holds the pending alarms in a map from id to due time and keeps at most one check booked on the
 * Clock. Setting or cancelling an alarm, or replacing the wall clock, books that check anew. When
 * it runs, it takes out the alarms that are due, books the next check and then sends the notices.
 */
#include "platform/NativeAlarm.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>

#include <algorithm>
#include <vector>

bool NativeAlarm::isSupported()
{
    return true;
}

NativeAlarm::NativeAlarm(QObject* parent)
    : QObject(parent), _wallClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

// Pending checks are tied to this object and end with it.
NativeAlarm::~NativeAlarm() = default;

int NativeAlarm::setAlarm(double timeMs)
{
    if (!std::isfinite(timeMs))
        return -1;
    constexpr double latest = 9.0e15; // far beyond any real date, well inside qint64
    const int id = _nextId++;
    // Clamped before the cast, because converting a double outside the range of qint64 is
    // undefined behaviour.
    _due[id] = static_cast<qint64>(std::clamp(timeMs, -latest, latest));
    scheduleCheck();
    return id;
}

void NativeAlarm::cancel(int alarmId)
{
    _due.erase(alarmId);
    scheduleCheck();
}

qint64 NativeAlarm::currentTime() const
{
    return _wallClock();
}

void NativeAlarm::setWallClock(WallClock wallClock)
{
    _wallClock = std::move(wallClock);
    scheduleCheck();
}

void NativeAlarm::scheduleCheck()
{
    Clock& clock = Clock::instance();
    if (_check)
        clock.cancel(_check);
    _check = 0;
    if (_due.empty())
        return;
    qint64 earliest = _due.begin()->second;
    for (const auto& [id, due] : _due)
        earliest = std::min(earliest, due);
    // An earliest alarm 5000 ms away gives a wait of 1000, one 300 ms away gives 300, and one
    // already past gives 0.
    const qint64 wait = std::clamp<qint64>(earliest - currentTime(), 0, CHECK_INTERVAL_MS);
    _check = clock.delayedCall(wait, [this] { check(); }, this);
}

void NativeAlarm::check()
{
    // The booked call is running now, so its id is forgotten and scheduleCheck() does not try to
    // cancel it.
    _check = 0;
    const qint64 now = currentTime();
    std::vector<std::pair<qint64, int>> fired;
    for (auto it = _due.begin(); it != _due.end();) {
        if (it->second <= now) {
            fired.emplace_back(it->second, it->first);
            it = _due.erase(it);
        } else {
            ++it;
        }
    }
    // Pairs compare by due time, then by id, so several alarms found due at once are announced in
    // time order.
    std::sort(fired.begin(), fired.end());
    // A slot may set or cancel alarms, so the map and the next check are settled before the first
    // notice goes out.
    scheduleCheck();
    for (const auto& [due, id] : fired)
        Q_EMIT status(QString::fromLatin1(ALARM), QString::number(id));
}
