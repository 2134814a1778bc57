/*
 * Converts pointer events on a touch area into an input vector and moves the ring and knob to
 * match. OnPointerDown starts a drag, OnDrag updates inputVector while isDragging is set, and
 * OnPointerUp returns everything to rest through ResetJoystick. Readers poll GetInputVector, so a
 * release reaches them as a zero vector.
 */
#include "game/player/JoystickController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

constexpr float kIdleHandleAlpha = 0.4f;
constexpr float kIdleBackgroundAlpha = 0.3f;
constexpr float kHeldHandleAlpha = 0.9f;
constexpr float kHeldBackgroundAlpha = 0.8f;

void SetWhite(engine::Image* image, float alpha) {
    if (image) image->SetColor({1.f, 1.f, 1.f, alpha});
}

void Anchor(engine::RectTransform* rect, glm::vec2 position) {
    if (rect) rect->SetAnchoredPosition(position);
}

}  // namespace

void JoystickController::Start() {
    // The reset applies the idle alphas, so it has to come before the two calls that make the
    // images fully transparent.
    ResetJoystick();
    // Nothing shows before the first touch.
    SetWhite(joystickHandle, 0.f);
    SetWhite(joystickBackground, 0.f);
}

// HideJoystick overrides both alphas with 0 but leaves the input working.
void JoystickController::SetAlphas(float handleAlpha, float backgroundAlpha) {
    SetWhite(joystickHandle, HideJoystick ? 0.f : handleAlpha);
    SetWhite(joystickBackground, HideJoystick ? 0.f : backgroundAlpha);
}

void JoystickController::ShowParts(bool visible) {
    if (joystickBackground_Rect) joystickBackground_Rect->gameObject().SetActive(visible);
    if (joystickHandle_Rect) joystickHandle_Rect->gameObject().SetActive(visible);
}

void JoystickController::ResetJoystick() {
    // Clearing the vector here is what ends an aim in PathDrawer. Started is left as it is.
    inputVector = glm::vec2(0.f);
    Anchor(joystickBackground_Rect, glm::vec2(0.f));
    Anchor(joystickHandle_Rect, glm::vec2(0.f));
    if (HideJoystickOnDrag) ShowParts(false);
    SetAlphas(kIdleHandleAlpha, kIdleBackgroundAlpha);
    isDragging = false;
}

void JoystickController::OnPointerDown(engine::PointerEventData& eventData) {
    if (HideJoystickOnDrag) ShowParts(true);
    if (joystickBackground_Rect) {
        // The ring is centred where the finger lands.
        engine::Transform* parent = joystickBackground_Rect->transform().parent();
        // If there is no parent or the conversion fails, the ring stays where it was and the drag
        // still begins.
        glm::vec2 local{0.f};
        if (parent &&
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                engine::RectTransform::Of(parent->gameObject()), eventData.position, local))
            Anchor(joystickBackground_Rect, local);
    }
    Anchor(joystickHandle_Rect, glm::vec2(0.f));
    isDragging = true;
    Started = true;
    SetAlphas(kHeldHandleAlpha, kHeldBackgroundAlpha);
}

void JoystickController::OnDrag(engine::PointerEventData& eventData) {
    if (!isDragging || !joystickBackground_Rect) return;
    glm::vec2 p{0.f};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*joystickBackground_Rect, eventData.position,
                                                                          p))
        return;
    const float length = glm::length(p);
    // A touch exactly on the centre has no direction; the guard avoids a division by zero.
    const glm::vec2 direction = length > 1e-5f ? p / length : glm::vec2(0.f);
    const float m = joystickRadius > 0.f ? glm::clamp(length / joystickRadius, 0.f, 1.f) : 0.f;
    // The range beyond the dead zone is stretched back to 0..1, so input grows from zero without a
    // jump. With radius 100 and dead zone 0.1, a finger 55 units out gives m = 0.55 and an input
    // length of 0.45 / 0.9 = 0.5.
    inputVector = m < deadZone ? glm::vec2(0.f) : direction * ((m - deadZone) / (1.f - deadZone));
    // The knob is placed from the stretched input, so it rests at the centre inside the dead zone
    // and never passes joystickRadius * handleRange.
    Anchor(joystickHandle_Rect, inputVector * joystickRadius * handleRange);
}

void JoystickController::OnPointerUp(engine::PointerEventData&) { ResetJoystick(); }

}  // namespace game
