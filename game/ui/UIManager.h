#pragma once
// The interface manager: screens, dialogs and the lobby. One per scene.
#include "engine/core/Component.h"

namespace game {

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    // The debug dialog; while it shows, the loading screen stays hidden.
    engine::GameObject* debug_GO = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
