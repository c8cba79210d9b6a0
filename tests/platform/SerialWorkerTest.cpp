/*
 * Checks SerialWorker from outside, with promises and atomics as the signals between the test
 * thread and the jobs. One test reads its results once the worker is gone. The other holds a first
 * job open with ten more queued behind it, then calls clear() or destroys the worker.
 */
#include "platform/SerialWorker.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(SerialWorker, RunsJobsInTheOrderPostedOnAThreadOfItsOwn)
{
    std::vector<int> order;
    std::promise<std::thread::id> ranOn;
    {
        SerialWorker worker;
        worker.post([&] { ranOn.set_value(std::this_thread::get_id()); });
        for (int i = 0; i < 100; ++i)
            worker.post([&order, i] { order.push_back(i); });
        // Jobs run in order, so this last one marks the 100 before it as done; without the wait
        // the destructor would drop those still queued.
        std::promise<void> done;
        worker.post([&] { done.set_value(); });
        done.get_future().wait();
    }
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[size_t(i)], i);
}

// clear() and the destructor both wait for the running job and drop the rest.
TEST(SerialWorker, ClearWaitsForTheRunningJobAndDropsTheWaitingOnes)
{
    for (const bool destroy : {false, true}) {
        std::atomic<int> ran{0};
        std::promise<void> started;
        std::atomic<bool> release{false};
        auto worker = std::make_unique<SerialWorker>();
        worker->post([&] {
            started.set_value();
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
        for (int i = 0; i < 10; ++i)
            worker->post([&] { ++ran; });
        // A first job that had not started yet could be dropped with the others, leaving ran at 0.
        started.get_future().wait();
        // The release needs a thread of its own, because clear() and the destructor block this one
        // until the held job ends.
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
        if (destroy)
            worker.reset();
        else
            worker->clear();
        EXPECT_EQ(ran, 1) << (destroy ? "destroyed" : "cleared");
        releaser.join();
        if (worker) {
            // A cleared worker goes on taking jobs.
            std::promise<void> again;
            worker->post([&] { again.set_value(); });
            again.get_future().wait();
        }
    }
}
