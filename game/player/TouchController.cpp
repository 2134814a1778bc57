/*
 * Turns a drag into a scaled offset: Update hands the selected pointer to Follow, which sets the
 * anchor on first contact, and clears the delta on release. Start resolves Auto first, because
 * Update acts only on Touch and Mouse.
 */
#include "game/player/TouchController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {
namespace {
#ifdef __ANDROID__
constexpr bool kMobilePlatform = true;
#else
constexpr bool kMobilePlatform = false;
#endif
}  // namespace

void TouchController::Start() {
    if (controlType == ControlType::Auto) controlType = kMobilePlatform ? ControlType::Touch : ControlType::Mouse;
}

void TouchController::Update() {
    using engine::Input;
    if (controlType == ControlType::Touch && Input::touchCount() > 0) {
        Follow(Input::GetTouch(0).position, touchSensitivity);
    } else if (controlType == ControlType::Mouse && Input::GetMouseButton(0)) {
        Follow(Input::mousePosition(), mouseSensitivity);
    } else if (isTouching) {
        isTouching = false;
        touchDelta = glm::vec2(0.f);
    }
}

void TouchController::Follow(glm::vec2 pointer, float sensitivity) {
    if (!isTouching) {
        isTouching = true;
        touchStartPosition = pointer;
    }
    touchDelta = (pointer - touchStartPosition) * sensitivity;
    touchCurrentPosition = touchStartPosition + touchDelta;
    // A 0.02 s frame closes 2% of the gap; the cap at 1 keeps a long frame from overshooting the
    // pointer.
    touchStartPosition += (pointer - touchStartPosition) * std::min(1.f, std::max(0.f, engine::Time::deltaTime()));
}

}  // namespace game
