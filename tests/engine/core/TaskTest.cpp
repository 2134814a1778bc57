/*
 * Checks how coroutine tasks pass on results and failures, and on which thread they resume after a
 * delay. The helpers build small chains of awaiting tasks, and the tests drive them by stepping
 * frames. Delays follow the frame clock except in one test, which switches TimerService to real
 * time and back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/TimerService.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {

class TaskTest : public test::CoreFixture {};

Task<int> Fails(int afterMs) {
    co_await Delay(afterMs);
    throw std::runtime_error("load failed");
}

// Rethrowing after the note makes this task faulted too, so one failure can be followed through
// two levels of awaiting.
Task<int> AwaitsFailing(std::vector<std::string>& trace) {
    try {
        int v = co_await Fails(50);
        trace.push_back("value " + std::to_string(v));
    } catch (const std::exception& e) {
        trace.push_back(std::string("caught ") + e.what());
        throw;
    }
    co_return 0;
}

Task<int> Add(int a, int b) {
    co_await Delay(100);
    co_return a + b;
}

// The task writes through both references when it resumes, so they must outlive it. The thread id
// is taken after the second delay.
Task<void> Chain(int& out, std::thread::id& resumedOn) {
    int x = co_await Add(1, 2);
    int y = co_await Add(x, 4);
    resumedOn = std::this_thread::get_id();
    out = y;
}

}  // namespace

TEST_F(TaskTest, FailureOfAnAwaitedTaskReachesTheAwaiterAndItsAwaiter) {
    std::vector<std::string> trace;
    Task<int> outer = AwaitsFailing(trace);
    EXPECT_FALSE(outer.IsCompleted());
    // Ten frames are about 167 ms, well past the 50 ms delay.
    Step(10);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(outer.IsFaulted());
    EXPECT_EQ(trace, (std::vector<std::string>{"caught load failed"}));
    EXPECT_THROW(outer.Result(), std::runtime_error);
}

TEST_F(TaskTest, DelaysOnTheFrameClockResumeOnTheMainThreadInOrder) {
    int out = 0;
    std::thread::id resumedOn;
    Task<void> t = Chain(out, resumedOn);
    Step(5);  // 83 ms: the first delay of 100 ms is not over
    EXPECT_EQ(out, 0);
    // That makes 25 frames or about 417 ms, enough for both delays of 100 ms; the sum is (1 + 2) +
    // 4 = 7.
    Step(20);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(out, 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, DelayOnTheTimerThreadResumesOnTheMainThread) {
    TimerService::UseFrameClock(false);
    int out = 0;
    std::thread::id resumedOn;
    Task<void> t = Chain(out, resumedOn);
    // The delays now take real time, so the loop sleeps between frames. Its bound of 400 rounds
    // gives at least 800 ms for 200 ms of delays and ends the test if the task hangs.
    for (int i = 0; i < 400 && !t.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    // Restored before the ASSERT, which returns from the test on failure and would leave later
    // tests on the timer thread.
    TimerService::UseFrameClock(true);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(out, 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, UnobservedFailureIsLoggedWhenReleased) {
    LogCapture log;
    {
        Task<int> dropped = Fails(0);
        // Nothing awaits the task or asks for its result, so the end of this scope is the last
        // chance to report the failure.
        Step(2);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "load failed"), 1);
}
