#pragma once
// The daily mission templates: every kind a won level reports, with "@"
// where the drawn target goes.
#include <vector>

#include "game/economy/MissionsManager.h"

namespace content {

// The kinds a won level reports (the order of its reports).
enum MissionKind : int32_t {
    kMissionDoors = 1,       // doors passed (all but the entry)
    kMissionHostages = 2,    // hostages freed alive
    kMissionExplosions = 3,  // exploding objects set off
    kMissionGlass = 4,       // glass walls smashed
    kMissionNoRevive = 5,    // levels won without a revive
    kMissionWins = 6,        // levels won
    kMissionEnemies = 7,     // enemies of won levels
    kMissionCoins = 8,       // diamonds carried by the enemies of won levels
};

std::vector<game::MissionsManager::Mission> MissionTemplates();

}  // namespace content
