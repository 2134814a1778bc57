/*
 * Holds pending actions ordered by due time and hands them to the main queue, never running them
 * itself. After picks one of two stores: a background thread that sleeps on the steady clock, or a
 * list that PollFrameClock checks against engine time.
 */
#include "engine/core/TimerService.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct TimerThread {
    std::mutex mutex;
    std::condition_variable wake;
    std::multimap<Clock::time_point, std::function<void()>> timers;
    bool stopping = false;
    // Declared last, because the thread starts in the constructor and at once uses the members
    // above.
    std::thread thread;

    TimerThread() : thread([this] { Run(); }) {}
    ~TimerThread() {
        {
            std::lock_guard lock(mutex);
            // Set under the mutex, so Run cannot miss it between testing the flag and going to
            // sleep. Timers still pending are then dropped.
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void Add(Clock::time_point due, std::function<void()> action) {
        {
            std::lock_guard lock(mutex);
            timers.emplace(due, std::move(action));
        }
        // The new timer may be due before the one Run is sleeping for, so Run must look again.
        wake.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (timers.empty()) {
                wake.wait(lock);
                continue;
            }
            // The map is sorted by due time, and equal times keep the order in which they were
            // added.
            auto first = timers.begin();
            if (Clock::now() < first->first) {
                wake.wait_until(lock, first->first);
                continue;
            }
            auto action = std::move(first->second);
            timers.erase(first);
            MainQueue::Post(std::move(action));
        }
    }
};

TimerThread& Thread() {
    static TimerThread thread;
    return thread;
}

std::mutex g_frameMutex;
std::multimap<double, std::function<void()>> g_frameTimers;
bool g_useFrameClock = false;

}  // namespace

void TimerService::After(double seconds, std::function<void()> action) {
    if (seconds < 0) seconds = 0;
    // Without threads the frame loop measures every timer.
    if (g_useFrameClock || !Workers::threads()) {
        std::lock_guard lock(g_frameMutex);
        // The key is an absolute time: 0.5 s requested at 2.0 s is stored as 2.5.
        g_frameTimers.emplace(Time::realtimeAsDouble() + seconds, std::move(action));
        return;
    }
    Thread().Add(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)),
                 std::move(action));
}

void TimerService::UseFrameClock(bool enabled) { g_useFrameClock = enabled; }

bool TimerService::usesFrameClock() { return g_useFrameClock; }

void TimerService::PollFrameClock() {
    std::lock_guard lock(g_frameMutex);
    const double now = Time::realtimeAsDouble();
    // The tolerance keeps rounding in the summed frame times from delaying a timer by a whole
    // frame.
    while (!g_frameTimers.empty() && g_frameTimers.begin()->first <= now + 1e-9) {
        MainQueue::Post(std::move(g_frameTimers.begin()->second));
        g_frameTimers.erase(g_frameTimers.begin());
    }
}

void TimerService::Clear() {
    std::lock_guard lock(g_frameMutex);
    g_frameTimers.clear();
}

}  // namespace engine
