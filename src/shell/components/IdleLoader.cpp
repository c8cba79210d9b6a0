/*
 * Redraws the spokes on every clock frame between start() and stop(), which the loader calls
 * itself on entering and leaving the stage. A listener id of 0 means stopped, so repeated calls do
 * nothing.
 */
#include "shell/components/IdleLoader.h"

#include <cmath>
#include <limits>

IdleLoader::IdleLoader()
{
    setMouseEnabled(false);
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { start(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { stop(); });
}

void IdleLoader::start()
{
    if (isRunning())
        return;
    _frameListener = Clock::instance().addFrameListener([this] { drawFrame(); }, this);
}

void IdleLoader::stop()
{
    if (!isRunning())
        return;
    Clock::instance().removeFrameListener(_frameListener);
    _frameListener = 0;
}

double IdleLoader::spokeAlpha(int spoke, int counter)
{
    // At counter 3, spoke 9 gives 12 % 12 = 0 and full alpha, while spoke 0 gets 0.75. One frame
    // later spoke 8 is the brightest.
    return 1.0 - ((spoke + counter) % SEGMENTS) * ALPHA_PER_SEGMENT;
}

void IdleLoader::drawFrame()
{
    _counter = (_counter + 1) % std::numeric_limits<int>::max();
    Graphics& g = graphics();
    g.clear();
    const double inner = RADIUS - BAR_LENGTH;
    for (int i = 0; i < SEGMENTS; ++i) {
        const double a = i * DEGREE_PER_SEGMENT * DEGREE_TO_RAD;
        g.lineStyle(LINE_WIDTH, COLOR, spokeAlpha(i, _counter));
        g.moveTo(RADIUS + inner * std::sin(a), RADIUS + inner * std::cos(a));
        g.lineTo(RADIUS + RADIUS * std::sin(a), RADIUS + RADIUS * std::cos(a));
    }
    g.lineStyle();
}
