#pragma once

#include "platform/NativeCrypto.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

// Records the module's status notices with the thread they arrived on and
// runs the event loop until a given number of them has come. The watchdog
// only ends a hung test; a passing test never waits for it.
class StatusRecorder
{
public:
    struct Notice
    {
        QString code;
        QString level;
        QThread* thread;
    };

    explicit StatusRecorder(NativeCrypto& module)
    {
        QObject::connect(&module, &NativeCrypto::status, &_context, [this](const QString& code, const QString& level) {
            notices.push_back({code, level, QThread::currentThread()});
            if (notices.size() >= _wanted)
                _loop.quit();
        });
    }

    bool waitFor(size_t count)
    {
        _wanted = count;
        if (notices.size() < count) {
            QTimer::singleShot(120000, &_loop, &QEventLoop::quit);
            _loop.exec();
        }
        return notices.size() >= count;
    }

    // Lets every queued delivery run, so that a notice that should not come
    // would have come.
    void drain()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::vector<Notice> notices;

private:
    QObject _context;
    QEventLoop _loop;
    size_t _wanted = 0;
};
