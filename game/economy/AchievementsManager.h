#pragma once
// The achievements and their progress. One per scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
}

namespace game {

class AchievementsManager : public engine::Component {
public:
    struct Achievement {
        std::string name;
        std::string id;  // progress is reported and stored by it
        const engine::Sprite* icon = nullptr;
        std::string description;
        int32_t targetValue = 0;
        int32_t rewardValue = 0;
        int32_t currentValue = 0;
        bool isCompleted = false;
        bool isClaimed = false;
    };

    static inline AchievementsManager* Instance = nullptr;

    std::vector<Achievement> Achievements;  // authored, in screen order

    // Adds `progress` to the first achievement with this id (exact), capped
    // at its target; nothing for an unknown, completed or claimed one. Saves
    // nothing: the next claim, reset or quit does.
    void UpdateProgress(const std::string& achievementId, int32_t progress);
    // Some achievement is completed and not claimed.
    bool Has_Achievements_Need_Claim() const;

    void Awake() override { Instance = this; }
    // Being first on the leaderboard at start-up reports "top-1".
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
