#pragma once
// The daily missions and their progress. One per scene.
#include "engine/core/Component.h"

namespace game {

class MissionsManager : public engine::Component {
public:
    static inline MissionsManager* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
