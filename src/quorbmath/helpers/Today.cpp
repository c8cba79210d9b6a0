/*
 * Keeps one process-wide state and answers from the fixed date first, then from the cached clock
 * date, which is rebuilt once it is too old.
 */
#include "quorbmath/helpers/Today.h"

#include <QDateTime>

namespace {

struct TodayState
{
    std::optional<DumbDate> fixed;
    std::optional<qint64> cachedAt;
    DumbDate cached;
    Today::ClockSource clock;
};

TodayState& state()
{
    static TodayState instance;
    return instance;
}

} // namespace

const DumbDate& Today::today()
{
    TodayState& s = state();
    if (s.fixed) {
        return *s.fixed;
    }
    const qint64 now = readClock();
    // At exactly 60000 milliseconds the cached date still holds. It is rewritten in place, so
    // references handed out earlier show the new day too.
    if (!s.cachedAt || now - *s.cachedAt > CACHE_MILLISECONDS) {
        s.cachedAt = now;
        s.cached.setByDate(QDateTime::fromMSecsSinceEpoch(now).date());
    }
    return s.cached;
}

void Today::setToday(const std::optional<DumbDate>& fixed)
{
    state().fixed = fixed;
}

void Today::setClockSource(ClockSource source)
{
    TodayState& s = state();
    s.clock = std::move(source);
    s.cachedAt.reset();
}

qint64 Today::readClock()
{
    const TodayState& s = state();
    return s.clock ? s.clock() : QDateTime::currentMSecsSinceEpoch();
}
