#pragma once
#include <chrono>
#include <optional>

namespace app {

// Holds the window's loop to the target frame rate on average. Each frame is
// due one period after the previous one was due, not one period after it
// started: the time a sleep overshoots is made up by the next frame, so the
// loop runs at 60 a second instead of a little under. A frame that starts
// more than a period late begins the schedule again, so a stall is not
// followed by a burst of frames catching up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame should start, given when this one started; a rate of
    // zero or less means no cap (the next frame may start at once).
    Clock::time_point NextFrameDue(Clock::time_point frameStart, int framesPerSecond);

private:
    std::optional<Clock::time_point> due_;
};

}  // namespace app
