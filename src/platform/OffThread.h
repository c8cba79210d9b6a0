#pragma once

#include "platform/ErrorReporter.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

// Runs `work` on the thread pool and hands its result to `done` on the UI
// thread, through the event loop: for slow, self-contained computation
// (decryption) that must not hold up frames. `work` must not touch anything
// the UI thread changes meanwhile; `done` is where the result meets the
// models. Guard `done` against its owner having gone (see whileAlive).
template <class Work, class Done> void runOffThread(Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    // Taking the value, not the future, whatever `done` would accept.
    QtConcurrent::run(std::move(work)).then(QCoreApplication::instance(), [done = std::move(done)](Result result) mutable {
        // Continuations swallow exceptions; an error here must be reported.
        ErrorReporter::guard([&] { done(std::move(result)); });
    });
}
