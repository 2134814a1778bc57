/*
 * Turns a transform and lens settings into view and projection matrices and converts points
 * between world, viewport and screen space. World to viewport goes through the matrices, while the
 * way back uses the field of view and aspect directly, so a change to one direction must be
 * matched in the other. Enabling enters the camera in a shared list, which main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"

namespace engine {

void Camera::OnEnable() { listing_.Add(); }

void Camera::OnDisable() { listing_.Remove(); }

Camera* Camera::main() {
    for (Camera* c : EnabledList<Camera>::All())
        if (c->alive() && c->gameObject().CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledList<Camera>::All(); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    // Both sizes are clamped to 1, so a 0 by 0 screen gives an aspect of 1 instead of a division
    // by zero.
    const int h = std::max(1, pixelHeight());
    return static_cast<float>(std::max(1, pixelWidth())) / static_cast<float>(h);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so a scaled object does not stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    // GLM's projection looks down -Z; the engine's cameras look along +Z.
    return glm::perspective(fieldOfView * Deg2Rad, aspect(), nearClipPlane, farClipPlane) *
           glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.f);
    const glm::vec4 clip = projectionMatrix() * view;
    // clip.w equals the distance along the forward axis, so it is zero in the camera's own plane.
    // Points behind keep a negative w and come out mirrored in x and y; callers tell them apart by
    // z.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / static_cast<float>(std::max(1, pixelWidth())),
            screen.y / static_cast<float>(std::max(1, pixelHeight())), screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // With a field of view of 60 and z = 10, halfHeight is tan(30°) * 10, about 5.77: viewport y =
    // 1 lies that far above the axis and y = 0.5 lies on it.
    const float halfHeight = std::tan(fieldOfView * Deg2Rad * 0.5f) * viewport.z;
    const glm::vec3 local((viewport.x * 2.f - 1.f) * halfHeight * aspect(), (viewport.y * 2.f - 1.f) * halfHeight,
                          viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport, nearClipPlane});
    // The direction runs from the eye to the near plane point, so nearClipPlane must not be zero.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.f})));
}

std::array<Plane, 6> Camera::frustumPlanes() const { return CalculateFrustumPlanes(viewProjectionMatrix()); }

// Rebuilds the six planes on each call; a loop over many boxes can take frustumPlanes() once and
// test against that.
bool Camera::IsVisible(const Bounds& bounds) const { return TestPlanesAABB(frustumPlanes(), bounds); }

}  // namespace engine
