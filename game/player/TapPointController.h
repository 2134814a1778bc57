#pragma once
// Keeps the last point of the clickable layers that a tap, or the held
// mouse button, points at. A tap that hits nothing keeps the previous point.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

class TapPointController : public engine::Component {
public:
    enum class ControlType { Touch = 0, Mouse = 1 };

    engine::Camera* mainCamera = nullptr;  // the main camera when unset
    ControlType controlType = ControlType::Touch;
    int clickableLayer = 0;  // authored layer mask; trigger volumes are not hit
    glm::vec3 point{0.f};

    glm::vec3 HitPoint() const { return point; }

    void Start() override;
    void Update() override;

private:
    void CastFrom(glm::vec2 screen);
};

}  // namespace game
