/*
 * Formats a match result as one report line, with kills and freed hostages set against their
 * totals.
 */
#include "game/autoplay/MatchResult.h"

#include <fmt/format.h>

namespace game {

std::string MatchResult::Line() const {
    return fmt::format("level {} {} in {:.1f} s, enemies {}/{}, hostages {}/{}, coins {}, revivals {}, health lost {:.0f}",
                       level, won ? "won" : "lost", seconds, enemiesKilled, enemies, hostagesFreed, hostages, coins,
                       revivals, healthLost);
}

}  // namespace game
