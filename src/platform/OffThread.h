#pragma once

#include "platform/ErrorReporter.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

// Frees the calling thread's OpenSSL state (its random generators and error
// queue) when a pool job ends. The pool's idle threads end only as the
// process exits, racing OpenSSL's exit handler: a thread that ends after it
// leaves its state unfreed. So each job that may use OpenSSL holds one.
class ThreadStateRelease
{
public:
    ThreadStateRelease() = default;
    ~ThreadStateRelease();
    ThreadStateRelease(const ThreadStateRelease&) = delete;
    ThreadStateRelease& operator=(const ThreadStateRelease&) = delete;
};

// Runs `work` on the thread pool and hands its result to `done` on the UI
// thread, through the event loop: for slow, self-contained computation
// (decryption) that must not hold up frames. `work` must not touch anything
// the UI thread changes meanwhile; `done` is where the result meets the
// models. Guard `done` against its owner having gone (see whileAlive).
template <class Work, class Done> void runOffThread(Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    // Taking the value, not the future, whatever `done` would accept.
    auto job = [work = std::move(work)]() mutable -> Result {
        const ThreadStateRelease release;
        return work();
    };
    QtConcurrent::run(std::move(job)).then(QCoreApplication::instance(), [done = std::move(done)](Result result) mutable {
        // Continuations swallow exceptions; an error here must be reported.
        ErrorReporter::guard([&] { done(std::move(result)); });
    });
}
