/*
 * Tracks the pressed state and tints the target graphic to match. The tint is applied after each
 * state change and again in LateUpdate, which picks up new colours or a changed CanvasGroup that
 * no call here announces.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// Looked up on first use and then kept; the lookup repeats while no graphic is found.
Graphic* Selectable::targetGraphic() const {
    if (!target_) target_ = GetComponent<Graphic>();
    return target_.get();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled takes precedence over pressed.
    if (!IsInteractable())
        g->SetTint(colors_.disabledColor);
    else
        g->SetTint(pressed_ ? colors_.pressedColor : colors_.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }
void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

}  // namespace engine
