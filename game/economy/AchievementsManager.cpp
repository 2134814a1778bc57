#include "game/economy/AchievementsManager.h"

#include <algorithm>

#include "game/economy/LeaderboardManager.h"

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

void AchievementsManager::Start() {
    // The leaderboard loads its stored board on its own first frame, which
    // comes before this one; a board still being generated has no player yet.
    if (LeaderboardManager* board = LeaderboardManager::Instance)
        if (const LeaderboardManager::Leaderboard* player = board->PlayerEntry(); player && player->rank == 1)
            UpdateProgress("top-1", 1);
}

}  // namespace game
