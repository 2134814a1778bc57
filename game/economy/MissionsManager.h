#pragma once
// The daily missions and their progress. One per scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MissionsManager : public engine::Component {
public:
    // A mission template (authored) or a drawn mission: same form.
    struct Mission {
        int32_t ID = 0;  // kind of task; progress is reported by kind
        std::string Description;
        int32_t MinValue = 0;
        int32_t MaxValue = 0;
        int32_t RewardValue = 0;
        int32_t TargetValue = 0;
        int32_t CurrentValue = 0;
        bool isCompleted = false;
        bool IsClaimed = false;
    };

    static inline MissionsManager* Instance = nullptr;

    std::vector<Mission> AllMissions;      // authored templates
    std::vector<Mission> CurrentMissions;  // the drawn missions

    // Adds `value` to every drawn, unfinished mission of kind `id`, capped at
    // its target. Saves nothing: the next claim, draw or quit does.
    void UpdateProgress(int32_t id, int32_t value);
    // Some drawn mission is completed and not claimed.
    bool Has_Missions_Need_Claim() const;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
