// The settings screen: player name, music, sound effects, vibration, aim
// guide and control scheme.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/InputField.h"
#include "game/flow/GameManager.h"
#include "game/player/AimGuide.h"
#include "game/player/ControllerAim.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Puts both icons in a definite state, one the opposite of the other. Either pointer may be null,
// and the other is still set.
void ShowSwitch(engine::GameObject* on, engine::GameObject* off, bool value) {
    if (on) on->SetActive(value);
    if (off) off->SetActive(!value);
}

// The icons swap from what they show, whatever the setting says.
void FlipSwitch(engine::GameObject* on, engine::GameObject* off) {
    // Each icon is turned over from its own state, so the pair stays opposite only if ShowSwitch
    // has set it up first, as OpenSettingUI does.
    if (on) on->SetActive(!on->activeSelf());
    if (off) off->SetActive(!off->activeSelf());
}

void ShowControlScheme(const UIManager& ui, ControlScheme chosen) {
    // Icon i stands for kControlSchemes[i], so the two lists must keep the same order.
    for (size_t i = 0; i < ui.controlScheme_selected.size(); ++i)
        if (ui.controlScheme_selected[i]) ui.controlScheme_selected[i]->SetActive(kControlSchemes[i] == chosen);
}

// UTF-16 units of a UTF-8 text: two for a code point above the basic plane.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) belong to a character that its lead byte has already
        // counted.
        if ((c & 0xC0) == 0x80) continue;
        // A byte of 0xF0 or more leads a four-byte sequence, which takes a surrogate pair in
        // UTF-16: one letter and one emoji give 1 + 2 = 3.
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

// Fills errorMessage on failure and empties it on success, so the string can be reused. Length is
// tested first, so a name that breaks both rules gets the length message.
bool UIManager::IsValidName(const std::string& name, std::string& errorMessage) {
    const size_t length = Utf16Length(name);
    if (length < 2 || length > 20) {
        errorMessage =
            "Wrong name, please check\n\n*Name must be between 2 and 20 characters\n\n"
            "*Only English letters, numbers, and marks are allowed\n\n*Ensure there are no special characters.";
        return false;
    }
    const bool plain = std::all_of(name.begin(), name.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Printable ASCII from space to '~', without the backslash. Each byte of a multi-byte
        // character is 0x80 or more and fails here.
        return c >= 32 && c <= 126 && c != '\\';
    });
    if (!plain) {
        errorMessage = "Wrong name, please check\n\n*Only English letters, numbers are allowed\n\n*No special characters.";
        return false;
    }
    errorMessage.clear();
    return true;
}

void UIManager::OpenSettingUI() {
    if (GameManager* game = GameManager::Instance) {
        const PlayerData& data = game->playerData;
        if (PlayerName) PlayerName->SetTextWithoutNotify(data.Name());
        ShowSwitch(music_on, music_off, data.Music());
        ShowSwitch(sound_effect_on, sound_effect_off, data.SoundEffect());
        ShowSwitch(vibrate_on, vibrate_off, data.Vibrate());
    }
    // The aim guide and control scheme are not read from playerData, so they are shown even
    // without a GameManager.
    ShowSwitch(aimGuide_on, aimGuide_off, AimGuide::IsOn());
    ShowControlScheme(*this, StoredControlScheme());
    OpenMenuUI(SettingUI);
}

// Takes effect at once: the setting is turned over, the volume follows the new value, and the
// icons flip last.
void UIManager::Music_SWITCH() {
    if (!GameManager::Instance) return;
    PlayerData& data = GameManager::Instance->playerData;
    data.SetMusic(!data.Music());
    if (SoundManager::Instance) SoundManager::Instance->SetMusicVolume(data.Music() ? 0.15f : 0.f);
    FlipSwitch(music_on, music_off);
}

void UIManager::Sound_Effect_SWITCH() {
    if (!GameManager::Instance) return;
    PlayerData& data = GameManager::Instance->playerData;
    data.SetSoundEffect(!data.SoundEffect());
    if (SoundManager::Instance) SoundManager::Instance->SetSFXVolume(data.SoundEffect() ? 1.f : 0.f);
    FlipSwitch(sound_effect_on, sound_effect_off);
}

void UIManager::vibrate_SWITCH() {
    if (!GameManager::Instance) return;
    PlayerData& data = GameManager::Instance->playerData;
    data.SetVibrate(!data.Vibrate());
    // Read after the change, so the device vibrates when the setting goes on and not when it goes
    // off.
    if (data.Vibrate()) engine::DeviceServices::Current().Vibrate();
    FlipSwitch(vibrate_on, vibrate_off);
}

void UIManager::AimGuide_SWITCH() {
    AimGuide::SetOn(!AimGuide::IsOn());
    FlipSwitch(aimGuide_on, aimGuide_off);
}

void UIManager::ControlScheme_SELECT(ControlScheme scheme) {
    StoreControlScheme(scheme);
    // The choice is already stored, so it is kept even when there is no ControllerAim to take it
    // now.
    if (ControllerAim::Instance) ControllerAim::Instance->SetScheme(scheme);
    ShowControlScheme(*this, scheme);
}

// Only the name waits for this call; the switches and the scheme were applied when touched. A
// missing input field counts as an empty name and fails the check, which leaves the stored name
// unchanged.
void UIManager::SaveSetting() {
    const std::string name = PlayerName ? PlayerName->text() : std::string();
    std::string error;
    if (!IsValidName(name, error)) {
        Error_Message(error);
        return;
    }
    GameManager* game = GameManager::Instance;
    if (!game) return;
    game->playerData.SetName(name);
    // Goes back to the game's own screen if a game is running, otherwise to the home screen.
    OpenMenuUI(game->gameState() == GameManager::GameState::game ? GameUI : HomeUI);
}

}  // namespace game
