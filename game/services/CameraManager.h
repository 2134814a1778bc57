#pragma once
// The game camera rig. The level builder points it at the first stage's centre.
#include "engine/core/Component.h"

namespace game {

class CameraManager : public engine::Component {
public:
    static inline CameraManager* Instance = nullptr;

    engine::Transform* target = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
