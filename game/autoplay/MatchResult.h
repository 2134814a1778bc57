#pragma once
// What one match came to, as the autoplay reports it.
#include <cstdint>
#include <string>

namespace game {

struct MatchResult {
    int32_t level = 0;
    bool won = false;
    float seconds = 0.f;  // game time from the start of the match to its end screen
    int enemiesKilled = 0;
    int enemies = 0;
    int hostagesFreed = 0;
    int hostages = 0;
    int32_t coins = 0;  // collected in the match
    int revivals = 0;
    float healthLost = 0.f;  // damage the shot took, over all its lives

    // "level 3 won in 41.2 s, enemies 5/5, hostages 1/1, coins 40, revivals 0, health lost 90"
    std::string Line() const;
};

}  // namespace game
