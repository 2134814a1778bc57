// The age gate: asked once per installation, before the ad service starts.
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/TutorialManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Asks for the player's age and holds back the rest of startup until it is known.
// InitializeAgeGate either skips the gate or shows the panel with an empty answer. HandleAgeGate
// then mirrors the slider into the label and the button until AgeGateDone is set, and AgeGateOK
// stores the answer. Both ways out pass through FinishAgeGate, which starts tutorial step 1.
constexpr const char* kPlayerAgeKey = "Player_Age";

}  // namespace

std::string UIManager::AgeLabel(float value) {
    if (value == 0.f) return {};
    if (value == 100.f) return "100+";
    return fmt::format("{}", value);
}

void UIManager::InitializeAgeGate() {
    // The key's presence decides, not its value, so a stored answer of any size skips the gate.
    if (!UseAgeGate || engine::SettingsStore::Instance().HasKey(kPlayerAgeKey)) {
        if (AgeGateUI) AgeGateUI->SetActive(false);
        FinishAgeGate();
        return;
    }
    if (AgeSlider) AgeSlider->SetValue(0.f);
    if (AgeText) AgeText->SetText("");
    if (OK_Age_Btn) OK_Age_Btn->SetInteractable(false);
    if (AgeGateUI) AgeGateUI->SetActive(true);
}

void UIManager::HandleAgeGate() {
    if (AgeGateDone) return;
    const float v = AgeSlider ? AgeSlider->value() : 0.f;
    if (AgeText) AgeText->SetText(AgeLabel(v));
    // The slider starts at 0, so the player has to move it before the answer can be confirmed.
    if (OK_Age_Btn) OK_Age_Btn->SetInteractable(v > 0.f);
}

void UIManager::AgeGateOK() {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.SetFloat(kPlayerAgeKey, AgeSlider ? AgeSlider->value() : 0.f);
    store.Save();
    if (AgeGateUI) AgeGateUI->SetActive(false);
    FinishAgeGate();
    // Comes after the save, so the age is already in the store when the ad service initializes.
    if (AdsManager::Instance) AdsManager::Instance->Initialize();
}

void UIManager::FinishAgeGate() {
    AgeGateDone = true;
    if (TutorialManager::Instance) TutorialManager::Instance->ActivateTutorialStepManual(1);
}

}  // namespace game
