#pragma once
// The game camera rig: follows a target at a fixed offset with critically
// damped smoothing, shakes on impacts, eases the field of view, zooms, runs
// slow motion, and tells whether a renderer is on screen. One per scene.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class GameManager;

class CameraManager : public engine::Component {
public:
    static inline CameraManager* Instance = nullptr;

    engine::Transform* target = nullptr;
    engine::Camera* mainCamera = nullptr;
    GameManager* gameManager = nullptr;
    glm::vec3 offsetInLobby{0.f, 15.f, -15.f};
    glm::vec3 offsetInGame{0.f, 15.f, -15.f};
    float followSmoothTime = 0.1f;
    float TargetFov = 60.f;
    glm::vec3 followVelocity{0.f};
    glm::vec3 currentOffset{0.f};
    float minZoom = 40.f;
    float maxZoom = 60.f;
    float lastZoomValue = 0.f;
    bool isZooming = false;
    glm::vec3 shakeOffset{0.f};
    float shakeDuration = 0.f;
    float shakeMagnitude = 0.f;
    float shakeFadeTime = 0.f;
    engine::ParticleSystem* win_effect = nullptr;  // authored

    void ShakeCamera(float duration, float magnitude);
    void ResetCameraToPlayer();
    bool IsVisible(const engine::Renderer* renderer) const;
    void SetZoom(float zoomDuration, float zoomValue);
    void SetSlowMotion(float targetTimeScale, float delay, float duration);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Sequence SmoothZoom(float zoomDuration, float zoomValue);
    engine::Sequence SlowMotion(float targetTimeScale, float delay, float duration);
    bool duplicate_ = false;
};

}  // namespace game
