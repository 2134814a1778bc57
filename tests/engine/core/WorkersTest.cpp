/*
 * Checks background jobs both with worker threads and without them. With threads off, work stays
 * queued until something on the calling thread needs it: a get, a Join, a WaitUntil or a RunQueued
 * call. This makes the order of jobs predictable, and most tests here rely on it. The last test
 * uses a real thread to check that dropping a job stops and joins it.
 */
#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using engine::Job;
using engine::StopToken;
using engine::Workers;

class WorkersWithoutThreads : public ::testing::Test {
protected:
    void SetUp() override { Workers::UseThreads(false); }
    void TearDown() override {
        // Runs what a test left in the queue before threads come back, so no job carries over into
        // the next test.
        while (Workers::RunQueued()) {
        }
        Workers::UseThreads(true);
    }
};

TEST_F(WorkersWithoutThreads, WorkRunsOnTheCallersThreadWhenItIsNeeded) {
    const std::thread::id caller = std::this_thread::get_id();
    bool ran = false;
    auto result = Workers::Async([&] {
        ran = true;
        return std::this_thread::get_id();
    });
    EXPECT_FALSE(ran) << "made only when asked for";
    EXPECT_EQ(result.get(), caller);

    std::vector<int> order;
    Job first([&](StopToken) { order.push_back(1); });
    Job second([&](StopToken) { order.push_back(2); });
    EXPECT_TRUE(order.empty()) << "a job waits for the frame loop";
    // The second job is joined first on purpose: it must run ahead of the first, which stays
    // queued for RunQueued.
    second.Join();
    EXPECT_EQ(order, std::vector<int>{2}) << "joining runs it now";
    EXPECT_TRUE(Workers::RunQueued());
    EXPECT_FALSE(Workers::RunQueued()) << "the joined job does not run twice";
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(WorkersWithoutThreads, WaitUntilRunsQueuedJobsUntilItsConditionHolds) {
    std::mutex mutex;
    std::condition_variable changed;
    int made = 0;
    std::vector<Job> jobs;
    for (int i = 0; i < 3; ++i)
        jobs.emplace_back([&](StopToken) {
            std::lock_guard lock(mutex);  // taken as a worker would: the waiter has let it go
            ++made;
        });
    std::unique_lock lock(mutex);
    // Runs just as many jobs as the condition needs: two of the three, leaving one for the next
    // wait.
    Workers::WaitUntil(lock, changed, [&] { return made == 2; });
    EXPECT_EQ(made, 2);
    Workers::WaitUntil(lock, changed, [&] { return made == 3; });
    // The queue is empty by now and no other thread could raise the count, so waiting would never
    // end; an exception takes its place.
    EXPECT_THROW(Workers::WaitUntil(lock, changed, [&] { return made == 4; }), std::logic_error)
        << "nothing left that could make it hold";
    EXPECT_TRUE(lock.owns_lock());
}

TEST_F(WorkersWithoutThreads, AJobDroppedBeforeItRanSeesTheStopRequest) {
    bool stopped = false;
    { Job dropped([&](StopToken stop) { stopped = stop.stopRequested(); }); }
    // Dropping the Job object asks it to stop but leaves its function queued. It still runs once,
    // so what it captures must outlive the object.
    EXPECT_TRUE(Workers::RunQueued());
    EXPECT_TRUE(stopped);
}

TEST(WorkersTest, AJobOnAThreadIsStoppedAndJoinedWhenDropped) {
    std::atomic<bool> sawStop = false;
    {
        // The loop ends only on a stop request. The destructor must therefore ask for the stop
        // before it joins, or this scope would never be left.
        Job job([&](StopToken stop) {
            while (!stop.stopRequested()) std::this_thread::yield();
            sawStop = true;
        });
    }
    EXPECT_TRUE(sawStop);
}

}  // namespace
