/*
 * Shows one tutorial step at a time and remembers which steps are completed. The first activation
 * merges the stored flags into the authored steps; completing a step changes only the flag in
 * memory, and all flags are written when the object is destroyed or the application quits.
 */
#include "game/economy/TutorialManager.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredRecord.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void ShowStep(const TutorialManager::TutorialStep& step, bool show) {
    if (step.step_Obj) step.step_Obj->SetActive(show);
    if (step.stepUI_) step.stepUI_->SetActive(show);
}

}  // namespace

void TutorialManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    const std::optional<std::vector<TutorialStepData>> stored = LoadTutorialSteps();
    if (!stored) return;
    std::unordered_map<int32_t, bool> completed;
    // emplace keeps the first entry when an ID is stored twice. Steps are matched by ID, not
    // position, so authored steps can be reordered, and a step without a stored entry keeps its
    // authored flag.
    for (const TutorialStepData& data : *stored) completed.emplace(data.id, data.Completed);
    for (TutorialStep& step : TutorialSteps)
        if (auto it = completed.find(step.id); it != completed.end()) step.Completed = it->second;
}

void TutorialManager::ActivateTutorialStepManual(int32_t ID) {
    Initialize();
    const TutorialStep* shown = nullptr;
    // Hiding is a separate pass before showing; in a single loop, a later step sharing an object
    // with the shown one would switch it off again.
    for (const TutorialStep& step : TutorialSteps) ShowStep(step, false);
    for (const TutorialStep& step : TutorialSteps) {
        if (step.id != ID || step.Completed) continue;
        ShowStep(step, true);
        shown = &step;
        break;
    }
    // An unknown or already completed ID shows no step, so the tutorial UI is switched off as
    // well.
    if (UIManager* ui = UIManager::Instance; ui && ui->TutorialUI) ui->TutorialUI->SetActive(shown != nullptr);
}

void TutorialManager::CompleteTutorialStepManual(int32_t ID) {
    for (TutorialStep& step : TutorialSteps) {
        if (step.id != ID) continue;
        step.Completed = true;
        ShowStep(step, false);
        return;
    }
}

std::optional<std::vector<TutorialManager::TutorialStepData>> TutorialManager::LoadTutorialSteps() {
    if (!engine::SettingsStore::Instance().HasKey(TutorialStepsKey)) return std::nullopt;
    TutorialStepsWrapper wrapper;
    engine::LoadStoredRecord(TutorialStepsKey, wrapper);
    // The result is a member of a local, which is not moved implicitly; without the move the list
    // would be copied.
    return std::move(wrapper.items);
}

void TutorialManager::SaveTutorialSteps(const std::vector<TutorialStep>& steps) {
    TutorialStepsWrapper wrapper;
    for (const TutorialStep& step : steps) wrapper.items.push_back({step.id, step.Completed});
    auto& store = engine::SettingsStore::Instance();
    store.SetString(TutorialStepsKey, engine::ToJson(wrapper));
    store.Save();
}

void TutorialManager::OnDestroy() {
    SaveTutorialSteps(TutorialSteps);
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::OnApplicationQuit() { SaveTutorialSteps(TutorialSteps); }

}  // namespace game
