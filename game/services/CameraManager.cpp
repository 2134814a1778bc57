/*
 * LateUpdate does the continuous work: it computes the shake, damps the rig towards the target
 * plus the offset for the current game state, and eases the field of view towards TargetFov.
 * ShakeCamera only stores values that LateUpdate then uses up. Zoom and slow motion run beside it
 * as sequences that advance once per frame.
 */
#include "game/services/CameraManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/flow/GameManager.h"

namespace game {

void CameraManager::Awake() {
    // An Instance that is no longer alive does not count, so the new rig can take its place.
    if (Instance && Instance != this && Instance->alive()) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void CameraManager::OnDestroy() {
    if (Instance == this && !duplicate_) Instance = nullptr;
}

void CameraManager::Start() {
    mainCamera = engine::Camera::main();
    gameManager = GameManager::Instance;
    currentOffset = offsetInLobby;
}

void CameraManager::ShakeCamera(float duration, float magnitude) {
    if (duration <= 0.f) duration = 0.5f;
    if (magnitude <= 0.f) magnitude = 0.5f;
    shakeDuration = duration;
    shakeMagnitude = magnitude;
    // Stays at the full length while shakeDuration counts down; their quotient is the fade. The
    // replacement of non-positive durations above keeps this divisor from being zero.
    shakeFadeTime = duration;
}

void CameraManager::ResetCameraToPlayer() {
    if (!target) return;
    transform().SetPosition(target->position() + currentOffset);
    // Speed left from the old place would otherwise carry the damping past the target.
    followVelocity = glm::vec3(0.f);
}

bool CameraManager::IsVisible(const engine::Renderer* renderer) const {
    if (!renderer || !mainCamera) return false;
    return mainCamera->IsVisible(renderer->bounds());
}

void CameraManager::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (shakeDuration > 0.f) {
        const float t = engine::Time::realtimeSinceStartup() * 25.f;
        // Falls from 1 towards 0: a 0.5 s shake with 0.1 s left has a fade of 0.2.
        const float fade = shakeDuration / shakeFadeTime;
        shakeOffset = glm::vec3(2.f * engine::PerlinNoise(t, 0.f) - 1.f, 2.f * engine::PerlinNoise(0.f, t) - 1.f,
                                2.f * engine::PerlinNoise(t, t) - 1.f) *
                      shakeMagnitude * fade;
        shakeDuration -= dt;
    } else {
        shakeOffset = glm::vec3(0.f);
    }
    // Without a target the shake still runs out, but following and the easing of the view stop
    // here.
    if (!target) return;
    const bool inGame = gameManager && gameManager->gameState() == GameManager::GameState::game;
    currentOffset = inGame ? offsetInGame : offsetInLobby;
    glm::vec3 position = engine::SmoothDamp(transform().position(), target->position() + currentOffset, followVelocity,
                                            followSmoothTime, engine::Infinity, dt);
    transform().SetPosition(position + shakeOffset);
    // The min prevents overshoot on long frames: 0.1 s closes a fifth of the gap, 0.5 s or more
    // closes all of it.
    if (mainCamera) mainCamera->fieldOfView += (TargetFov - mainCamera->fieldOfView) * std::min(1.f, 2.f * dt);
}

void CameraManager::SetZoom(float zoomDuration, float zoomValue) {
    // Repeating the request for a zoom under way is dropped, so a caller may ask every frame
    // without restarting it.
    if (isZooming && engine::Approximately(zoomValue, lastZoomValue)) return;
    lastZoomValue = zoomValue;
    StartSequence(SmoothZoom(zoomDuration, zoomValue));
}

engine::Sequence CameraManager::SmoothZoom(float zoomDuration, float zoomValue) {
    isZooming = true;
    if (!mainCamera) mainCamera = engine::Camera::main();
    // The camera may be destroyed between frames, so each use after a wait tests this Ref.
    engine::Ref<engine::Camera> camera(mainCamera);
    const float start = camera ? camera->fieldOfView : TargetFov;
    const float goal = std::clamp(zoomValue, minZoom, maxZoom);
    for (float elapsed = 0.f; elapsed < zoomDuration; elapsed += engine::Time::deltaTime()) {
        if (camera) camera->fieldOfView = start + std::min(1.f, elapsed / zoomDuration) * (goal - start);
        co_await engine::NextFrame();
    }
    // The loop ends without reaching the full fraction, and a zero duration skips it entirely;
    // this line lands on the goal in both cases.
    if (camera) camera->fieldOfView = goal;
    isZooming = false;
}

void CameraManager::SetSlowMotion(float targetTimeScale, float delay, float duration) {
    StartSequence(SlowMotion(targetTimeScale, delay, duration));
}

engine::Sequence CameraManager::SlowMotion(float targetTimeScale, float delay, float duration) {
    // Real time, so that a time scale already in force does not stretch the delay.
    co_await engine::WaitRealtime(delay);
    const float start = engine::Time::timeScale();
    for (float elapsed = 0.f; elapsed < duration;) {
        elapsed += engine::Time::deltaTime();
        engine::Time::SetTimeScale(start + (targetTimeScale - start) * std::min(1.f, elapsed / duration));
        co_await engine::NextFrame();
    }
    engine::Time::SetTimeScale(1.f);
}

}  // namespace game
