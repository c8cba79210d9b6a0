/*
 * One thread loops in run(), taking jobs under _mutex and running them unlocked, so post() never
 * waits for a job. _wake announces work or the stop, _idle the end of a job.
 */
#include "platform/SerialWorker.h"

SerialWorker::SerialWorker() : _thread([this] { run(); })
{
}

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _jobs.clear();
    }
    _wake.notify_one();
    _thread.join();
}

void SerialWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void SerialWorker::clear()
{
    std::unique_lock lock(_mutex);
    _jobs.clear();
    // A job must not call this on its own worker: _busy stays set until the job returns, so it
    // would wait forever.
    _idle.wait(lock, [this] { return !_busy; });
}

void SerialWorker::run()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_stop)
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        job();
        job = nullptr; // what it holds goes before the lock is taken again
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}
