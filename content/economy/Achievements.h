#pragma once
// The achievements, in screen order: one for each id the game reports.
#include <vector>

#include "game/economy/AchievementsManager.h"

namespace content {

std::vector<game::AchievementsManager::Achievement> AchievementList();

}  // namespace content
