#pragma once
// A perspective view from the object's position along its +Z, +Y up. The
// main camera is the first enabled camera (in enable order) whose object has
// the tag "MainCamera".
//
// Screen points are pixels of engine::Screen, origin bottom-left, y up;
// viewport points go from (0, 0) bottom-left to (1, 1) top-right. In both,
// z is the distance in front of the camera along its forward axis.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // the sky gradient of RenderSettings
    SolidColor,  // backgroundColor
    Depth,       // keeps the colour of cameras drawn before
    Nothing,
};

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical, in degrees.
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // Cameras draw in increasing depth order.
    float depth = 0.f;

    // Null when no enabled camera carries the tag.
    static Camera* main();
    // Enabled cameras on active objects, in enable order.
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    // OpenGL clip space; the view's +Z is turned into the clip's depth.
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // Left, right, bottom, top, near, far; unit normals pointing inward.
    std::array<Plane, 6> frustumPlanes() const;
    // True when the box touches the view frustum (a box just off a corner
    // may also count).
    bool IsVisible(const Bounds& bounds) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledList<Camera> listing_{this};
};

}  // namespace engine
