#pragma once
// Pins the object under the main camera at a fixed local placement, taken on its first frame.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class SetObjectAsChildOfCamera : public engine::Component {
public:
    glm::vec3 localPosition{0.f};  // authored
    glm::vec3 localRotation{0.f};  // authored, Euler angles in degrees

    void Start() override;
};

}  // namespace game
