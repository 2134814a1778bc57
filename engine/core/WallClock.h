#pragma once
// The device's calendar clock (universal time), for the game's daily and
// scheduled moments. Tests may pin it; otherwise it is the system clock.
// Main thread only.
#include <chrono>
#include <optional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Pins Now() to `when`; nullopt returns to the system clock.
    static void Pin(std::optional<TimePoint> when);
};

}  // namespace engine
