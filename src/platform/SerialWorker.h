#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that runs the jobs posted to it one after the other,
// in the order posted: for a stream of work whose pieces must keep their
// order (the chunks of one file) beside the UI thread. Jobs report back
// themselves (through the event loop). Destroying the worker drops the jobs
// not yet begun and waits for the running one.
class SerialWorker
{
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);
    // Drops the jobs not yet begun and waits until the running one is done.
    void clear();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread; // last: starts once the rest is made
};
