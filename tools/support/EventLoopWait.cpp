/*
 * Polls a condition between short turns of the Qt event loop.
 */
#include "EventLoopWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

bool EventLoopWait::until(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition met in the last turn still counts.
    return done();
}

void EventLoopWait::forMs(int ms)
{
    until([] { return false; }, ms);
}
