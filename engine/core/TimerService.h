#pragma once
// Timers for Delay: when a timer is due, its action is posted to the main
// queue. By default a timer thread measures real time. With the frame clock
// (headless runs, tests) timers are measured in the engine's real time
// (Time::realtimeSinceStartup, which advances by the fixed frame time) and
// fire from the frame loop, so runs are repeatable.
#include <functional>

namespace engine {

class TimerService {
public:
    static void After(double seconds, std::function<void()> action);
    static void UseFrameClock(bool enabled);
    static bool usesFrameClock();
    // Frame loop only: posts the actions of frame-clock timers that are due.
    static void PollFrameClock();
    // Forgets every pending timer (tests).
    static void Clear();
};

}  // namespace engine
