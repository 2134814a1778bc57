/*
 * Arms on the press of a usable button and plays the clip on the click that follows.
 */
#include "game/ui/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/services/SoundManager.h"

namespace game {

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    const engine::Button* button = gameObject().GetComponent<engine::Button>();
    armed_ = button && button->isActiveAndEnabled() && button->IsInteractable();
}

void ButtonSound::OnPointerClick(engine::PointerEventData&) {
    if (!armed_) return;
    // One press allows one sound; the next needs a new press.
    armed_ = false;
    if (clip && SoundManager::Instance) SoundManager::Instance->PlaySFX(clip, "", volume);
}

}  // namespace game
