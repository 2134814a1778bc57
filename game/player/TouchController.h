#pragma once
// A drag controller: the offset of the finger or mouse from an anchor that
// slowly follows it, scaled by a sensitivity. A pointer that stops moving
// sees its delta shrink toward zero; releasing it zeroes the delta at once.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class TouchController : public engine::Component {
public:
    enum class ControlType { Auto = 0, Touch = 1, Mouse = 2 };

    ControlType controlType = ControlType::Auto;  // Auto: touches on phones, the mouse elsewhere
    float touchSensitivity = 0.1f;
    float mouseSensitivity = 0.1f;
    glm::vec2 touchStartPosition{0.f};  // the anchor, pixels
    glm::vec2 touchCurrentPosition{0.f};
    glm::vec2 touchDelta{0.f};
    bool isTouching = false;

    glm::vec2 GetTouchDelta() const { return touchDelta; }
    bool IsTouching() const { return isTouching; }

    void Start() override;
    void Update() override;

private:
    void Follow(glm::vec2 pointer, float sensitivity);
};

}  // namespace game
