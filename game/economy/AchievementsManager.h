#pragma once
// The achievements and their progress. One per scene.
#include "engine/core/Component.h"

namespace game {

class AchievementsManager : public engine::Component {
public:
    static inline AchievementsManager* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
