/*
 * Passes the time between the app clock's frames on to an independent clock, but only while
 * running.
 */
#include "platform/SceneClock.h"

SceneClock::SceneClock() : _clock(Clock::createIndependent())
{
    _lastAppTime = Clock::instance().now();
    _frameListener = Clock::instance().addFrameListener([this] { onAppFrame(); }, this);
}

SceneClock::~SceneClock()
{
    Clock::instance().removeFrameListener(_frameListener);
}

void SceneClock::start()
{
    // Measures afresh from here, so that time spent stopped doesn't arrive as one big step.
    _lastAppTime = Clock::instance().now();
    _running = true;
}

void SceneClock::stop()
{
    _running = false;
}

void SceneClock::onAppFrame()
{
    const qint64 now = Clock::instance().now();
    const qint64 step = now - _lastAppTime;
    _lastAppTime = now;
    if (_running && step > 0)
        _clock->advance(step);
}
