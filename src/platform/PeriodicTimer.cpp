/*
 * Builds a repeating timer from one-shot calls on the shared Clock: each call that fires books its
 * successor before it ticks. _call holds the pending call, with 0 for none.
 */
#include "platform/PeriodicTimer.h"

#include "platform/Clock.h"

PeriodicTimer::PeriodicTimer(qint64 periodMs, std::function<void()> onTick)
    : _period(periodMs), _onTick(std::move(onTick))
{
}

PeriodicTimer::~PeriodicTimer()
{
    stop();
}

void PeriodicTimer::start()
{
    if (_running)
        return;
    _running = true;
    schedule();
}

void PeriodicTimer::stop()
{
    _running = false;
    if (_call)
        Clock::instance().cancel(_call);
    _call = 0;
}

void PeriodicTimer::reset()
{
    stop();
    _count = 0;
}

void PeriodicTimer::schedule()
{
    _call = Clock::instance().delayedCall(
        _period,
        [this] {
            // This call has fired, so a stop() from within the tick must not cancel its id.
            _call = 0;
            if (!_running)
                return;
            ++_count;
            schedule(); // before the tick, which may stop the timer
            if (_onTick)
                _onTick();
        },
        this);
}
