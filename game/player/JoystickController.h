#pragma once
// The on-screen aim joystick: a widget under a Canvas that turns a touch into
// an input vector of length 0 to 1. The ring is centred where the finger
// lands; dragging moves the knob; lifting resets it. Started is set by the
// first touch and never cleared: the lobby starts a match when it sees it.
//
// The component sits on the touch area (a raycast target); the ring and knob
// rectangles and images are authored references and may be missing.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class JoystickController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    engine::RectTransform* joystickBackground_Rect = nullptr;
    engine::RectTransform* joystickHandle_Rect = nullptr;
    engine::Image* joystickBackground = nullptr;
    engine::Image* joystickHandle = nullptr;
    float handleRange = 1.f;
    float deadZone = 0.1f;         // fraction of the radius inside which the input is zero
    float joystickRadius = 100.f;  // interface units
    bool HideJoystickOnDrag = false;
    bool HideJoystick = false;
    bool Started = false;
    glm::vec2 inputVector{0.f};
    bool isDragging = false;

    glm::vec2 GetInputVector() const { return inputVector; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The knob follows the finger from its first movement.
    bool usesDragThreshold() const override { return false; }

    void Start() override;

private:
    void ResetJoystick();
    void SetAlphas(float handleAlpha, float backgroundAlpha);
    void ShowParts(bool visible);
};

}  // namespace game
