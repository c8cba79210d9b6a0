#pragma once

#include <functional>

// Runs the real event loop while a tool waits for the app: for a while, or
// until a condition holds or the time is up.
class EventLoopWait
{
public:
    static bool until(const std::function<bool()>& done, int timeoutMs);
    static void forMs(int ms);
};
