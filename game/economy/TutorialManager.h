#pragma once
// The tutorial's hint steps: shown on request, at most one at a time, never
// once completed. One per scene; the steps are authored with the scene. The
// completion flags are stored under "TutorialSteps" when the scene ends and
// when the app quits.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/JsonRecord.h"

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
    // The stored form of a step.
    struct TutorialStepData {
        int32_t id = 0;
        bool Completed = false;
    };
    struct TutorialStepsWrapper {
        std::vector<TutorialStepData> items;
    };

    static constexpr const char* TutorialStepsKey = "TutorialSteps";
    static inline TutorialManager* Instance = nullptr;

    std::vector<TutorialStep> TutorialSteps;
    int32_t currentTutorialStep = 0;

    // Hides every step, then shows the first step `ID` not yet completed; the
    // overlay (UIManager::TutorialUI) shows only when one was found.
    void ActivateTutorialStepManual(int32_t ID);
    // Marks the first step `ID` completed and hides it; the overlay stays as it is.
    void CompleteTutorialStepManual(int32_t ID);
    // The stored steps; none when nothing is stored or the text does not read.
    static std::optional<std::vector<TutorialStepData>> LoadTutorialSteps();
    static void SaveTutorialSteps(const std::vector<TutorialStep>& steps);
    // Applies the stored completion flags; runs once, on the first frame or
    // on the first request before it.
    void Initialize();

    void Awake() override { Instance = this; }
    void Start() override { Initialize(); }
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    bool initialized_ = false;
};

SHADOWSHOT_RECORD(TutorialManager::TutorialStepData, id, Completed)
SHADOWSHOT_RECORD(TutorialManager::TutorialStepsWrapper, items)

}  // namespace game
