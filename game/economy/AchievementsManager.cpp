#include "game/economy/AchievementsManager.h"

#include <algorithm>

namespace game {

void AchievementsManager::UpdateProgress(const std::string& achievementId, int32_t progress) {
    auto it = std::find_if(Achievements.begin(), Achievements.end(),
                           [&](const Achievement& a) { return a.id == achievementId; });
    if (it == Achievements.end() || it->isClaimed || it->isCompleted) return;
    it->currentValue += progress;
    if (it->currentValue >= it->targetValue) {
        it->currentValue = it->targetValue;
        it->isCompleted = true;
    }
}

bool AchievementsManager::Has_Achievements_Need_Claim() const {
    return std::any_of(Achievements.begin(), Achievements.end(),
                       [](const Achievement& a) { return a.isCompleted && !a.isClaimed; });
}

}  // namespace game
