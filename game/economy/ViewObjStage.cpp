#include "game/economy/ViewObjStage.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ViewObjStage::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !window || engine::Screen::height() <= 0) return;
    glm::vec3 corners[4];
    window->GetWorldCorners(corners);  // screen pixels
    const glm::vec2 center = glm::vec2(corners[0] + corners[2]) * 0.5f;
    const glm::vec2 size = glm::abs(glm::vec2(corners[2] - corners[0]));
    // Metres per screen pixel at the stage's distance.
    const float perPixel = 2.f * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) /
                           static_cast<float>(engine::Screen::height());
    const engine::Ray ray = camera->ScreenPointToRay(center);
    const engine::Transform& eye = camera->transform();
    const float along = std::max(glm::dot(ray.direction, eye.forward()), 0.01f);
    transform().SetPositionAndRotation(ray.origin + ray.direction * (distance / along), eye.rotation());
    if (backdrop) {
        // A metre deeper on the same line of sight as the mesh. Its scale comes from how large a
        // unit square there projects, so it fills the window (under its frame) wherever it sits.
        const glm::vec3 center = ray.origin + ray.direction * ((distance + 1.f) / along);
        const glm::vec3 r = eye.right() * 0.5f, u = eye.up() * 0.5f;
        const float unitWidth = std::abs(camera->WorldToScreenPoint(center + r).x - camera->WorldToScreenPoint(center - r).x);
        const float unitHeight = std::abs(camera->WorldToScreenPoint(center + u).y - camera->WorldToScreenPoint(center - u).y);
        backdrop->SetPosition(center);
        if (unitWidth > 0.f && unitHeight > 0.f)
            backdrop->SetLocalScale({0.98f * size.x / unitWidth, 1.03f * size.y / unitHeight, 1.f});
    }
    if (turntable) {
        angle = std::fmod(angle + turnSpeed * engine::Time::unscaledDeltaTime(), 360.f);
        turntable->SetLocalRotation(engine::Euler(-15.f, angle, 0.f));
        turntable->SetLocalScale(glm::vec3(size.y * perPixel * meshFill));
    }
}

}  // namespace game
