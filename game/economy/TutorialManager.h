#pragma once
// The tutorial's hint steps: shown on request, at most one at a time, never
// once completed. One per scene; the steps are authored with the scene.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class TutorialManager : public engine::Component {
public:
    struct TutorialStep {
        int32_t id = 0;
        int32_t ShowAtLevel = -1;
        engine::GameObject* stepUI_ = nullptr;   // hint panel in the interface
        engine::GameObject* step_Obj = nullptr;  // hint object in the scene
        bool Completed = false;
    };

    static inline TutorialManager* Instance = nullptr;

    std::vector<TutorialStep> TutorialSteps;

    // Hides every step, then shows the first step `ID` not yet completed; the
    // overlay (UIManager::TutorialUI) shows only when one was found.
    void ActivateTutorialStepManual(int32_t ID);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
