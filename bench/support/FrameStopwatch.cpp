/*
 * Subtracts the processor time read at construction from a later reading and pairs it with the
 * wall time since; elapsed() stops nothing and can be called again.
 */
#include "FrameStopwatch.h"

#include <ctime>

namespace {

double processMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

FrameStopwatch::FrameStopwatch() : _cpuStartMs(processMilliseconds())
{
    _wall.start();
}

FrameCost FrameStopwatch::elapsed() const
{
    const double cpuMs = processMilliseconds() - _cpuStartMs;
    return {cpuMs, double(_wall.nsecsElapsed()) / 1e6};
}
