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
        // A metre behind the mesh, square to the view: grown by the extra depth (and a hair) it
        // covers the window exactly.
        const float grow = 1.02f * (distance + 1.f) / distance;
        backdrop->SetLocalPosition({0.f, 0.f, 1.f});
        backdrop->SetLocalScale({size.x * perPixel * grow, size.y * perPixel * grow, 1.f});
    }
    if (turntable) {
        angle = std::fmod(angle + turnSpeed * engine::Time::unscaledDeltaTime(), 360.f);
        turntable->SetLocalRotation(engine::Euler(-15.f, angle, 0.f));
        turntable->SetLocalScale(glm::vec3(size.y * perPixel * meshFill));
    }
}

}  // namespace game
