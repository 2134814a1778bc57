/*
 * Feeds scripted frame starts to a pacer and compares the due time it returns for each with the
 * expected one. No test sleeps or reads the real clock, so the results don't depend on machine
 * load.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using Clock = app::FramePacer::Clock;

struct Frame {
    std::chrono::microseconds start;  // from the first frame's start
    // 0 means no cap: the frame's own start comes back as the due time.
    int framesPerSecond;
    std::chrono::microseconds due;  // when the next frame should start
};

struct Case {
    const char* what;
    std::vector<Frame> frames;
};

TEST(FramePacer, TheNextFrameIsDueOnePeriodAfterThisOneWasDue) {
    // At 50 frames per second a period is 20000 us. A frame due at 20000 but started at 35000 is
    // 15000 late, so the next stays due at 40000; started at 95000 it is 75000 late, so the next
    // is due at 95000 + 20000 = 115000.
    const std::vector<Case> cases = {
        {"late wake-ups are made up, so the rate holds",
         {{0us, 50, 20000us}, {20300us, 50, 40000us}, {40900us, 50, 60000us}, {60000us, 50, 80000us}}},
        {"a frame that overran by less than a period still keeps the schedule",
         {{0us, 50, 20000us}, {35000us, 50, 40000us}}},
        {"a frame exactly one period late still keeps the schedule: the next may start at once",
         {{0us, 50, 20000us}, {40000us, 50, 40000us}, {40100us, 50, 60000us}}},
        {"a stall of more than a period starts again from the late frame, with no burst after it",
         {{0us, 50, 20000us}, {95000us, 50, 115000us}, {115100us, 50, 135000us}}},
        {"no cap: the next frame may start at once, and the schedule starts afresh when a cap returns",
         {{0us, 50, 20000us}, {20000us, 0, 20000us}, {23000us, 0, 23000us}, {24000us, 100, 34000us}}},
        {"a new rate takes its own period from the frame it is set",
         {{0us, 50, 20000us}, {20000us, 100, 30000us}, {30000us, 100, 40000us}}},
    };
    const Clock::time_point origin{1h};
    for (const Case& c : cases) {
        // The pacer carries its schedule from call to call, so each case needs a new one and its
        // frames in order.
        app::FramePacer pacer;
        for (const Frame& f : c.frames) {
            const Clock::time_point due = pacer.NextFrameDue(origin + f.start, f.framesPerSecond);
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(due - origin), f.due)
                << c.what << ", frame starting at " << f.start.count() << " us";
        }
    }
}

}  // namespace
