#pragma once
#include <cstdint>
// Watches the matches of the running game from outside and tells when one
// ends: its win or lose screen opens, or the scene is reloaded under it
// (a match left through the back key counts as lost). Reads the managers'
// Instance each frame, so it may outlive any number of scene reloads.
#include <optional>

#include "game/autoplay/MatchResult.h"

namespace game {

class MatchObserver {
public:
    // Call once a frame. Returns the result in the frame the match ends.
    std::optional<MatchResult> Update();

private:
    MatchResult Snapshot(bool won) const;

    uint64_t managerId_ = 0;  // the GameManager whose match is watched, by instance id
    bool inMatch_ = false;
    bool reported_ = false;
    float startTime_ = 0.f;
    bool lost_ = false;  // the lose flag in the previous frame
    int revivals_ = 0;
    float health_ = 0.f;      // the shot's health in the previous frame; a rise is a revival
    float healthLost_ = 0.f;
    MatchResult last_;  // refreshed each frame of the match, for a match cut short by a reload
};

}  // namespace game
