#include "game/economy/MissionsManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

void MissionsManager::UpdateProgress(int32_t id, int32_t value) {
    for (Mission& mission : CurrentMissions) {
        if (mission.ID != id || mission.isCompleted) continue;
        mission.CurrentValue += value;
        if (mission.CurrentValue >= mission.TargetValue) {
            mission.CurrentValue = mission.TargetValue;
            mission.isCompleted = true;
            engine::Log::Info(fmt::format("Mission Completed: {}. Reward: {}", mission.Description, mission.RewardValue));
        }
    }
}

bool MissionsManager::Has_Missions_Need_Claim() const {
    return std::any_of(CurrentMissions.begin(), CurrentMissions.end(),
                       [](const Mission& m) { return m.isCompleted && !m.IsClaimed; });
}

}  // namespace game
