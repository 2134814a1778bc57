#pragma once
// Keeps the shop's 3D preview stage in front of the main camera, behind the
// item panel's window, and turns the previewed mesh slowly. The stage is a
// world object, so the panel leaves the window see-through; its backdrop
// fills the window.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ViewObjStage : public engine::Component {
public:
    engine::RectTransform* window = nullptr;  // the panel's see-through area
    engine::Transform* turntable = nullptr;   // parent of the mesh holder
    engine::Transform* backdrop = nullptr;    // a unit quad scaled to the window
    float distance = 4.f;        // from the camera, metres
    float turnSpeed = 40.f;      // degrees per second
    float meshFill = 1.1f;       // scale per window height: a half-unit shot mesh fills about half
    float angle = 0.f;

    void LateUpdate() override;
};

}  // namespace game
