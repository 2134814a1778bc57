/*
 * Computes when each frame is due by adding a fixed period to the previous due time.
 */
#include "app/FramePacer.h"

namespace app {

FramePacer::Clock::time_point FramePacer::NextFrameDue(Clock::time_point frameStart, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        due_.reset();
        return frameStart;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // At 50 frames a second, 20 ms late still keeps the schedule.
    if (!due_ || frameStart - *due_ > period) due_ = frameStart;
    *due_ += period;
    return *due_;
}

}  // namespace app
