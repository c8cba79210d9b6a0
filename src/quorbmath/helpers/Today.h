#pragma once

#include "quorbmath/helpers/DumbDate.h"

#include <QtGlobal>

#include <functional>
#include <optional>

// Today's date for the whole library. Ages, service years, the trend to the
// pension start and the projections are all taken against it, many times per
// calculation, so the date is built from the clock at most once a minute and
// handed out as the same object in between. A fixed date (tests, the
// command-line tool) overrides the clock until it is cleared.
class Today
{
public:
    // Milliseconds since the epoch; the date is the local calendar date of it.
    using ClockSource = std::function<qint64()>;

    // The fixed date when one is set, else the cached clock date. The object
    // is shared: callers copy it before they change it.
    static const DumbDate& today();
    // Fixes the date that every later read returns; std::nullopt returns to
    // the clock.
    static void setToday(const std::optional<DumbDate>& fixed);

    // Replaces the wall clock (tests step a clock of their own); an empty
    // function restores the system clock. Drops the cached date.
    static void setClockSource(ClockSource source);

    static constexpr qint64 CACHE_MILLISECONDS = 60000;

private:
    static qint64 readClock();
};
