/*
 * Returns the pinned time while one is held and reads the system clock otherwise; the pin lasts
 * until Pin replaces it.
 */
#include "engine/core/WallClock.h"

namespace engine {
namespace {
std::optional<WallClock::TimePoint>& Pinned() {
    static std::optional<WallClock::TimePoint> pinned;
    return pinned;
}
}  // namespace

WallClock::TimePoint WallClock::Now() { return Pinned() ? *Pinned() : std::chrono::system_clock::now(); }

void WallClock::Pin(std::optional<TimePoint> when) { Pinned() = when; }

}  // namespace engine
