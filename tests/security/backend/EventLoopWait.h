#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

// Lets the event loop run (network I/O, queued answers) until the condition
// holds. The deadline only ends a hung test; a passing test never reaches it.
template <class Condition> bool waitUntil(Condition condition, int watchdogMs = 30000)
{
    QDeadlineTimer deadline(watchdogMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Runs queued work without waiting for more, so that something which should
// not happen would have happened.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
