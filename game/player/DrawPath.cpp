/*
 * Turns mouse or touch input into points on a horizontal plane and hands the whole list to the
 * line renderer after each change. Update routes the pointer's phase to StartDrawing,
 * ContinueDrawing or StopDrawing. They share isDrawing, without which ContinueDrawing adds
 * nothing.
 */
#include "game/player/DrawPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/player/Player.h"

namespace game {

void DrawPath::Awake() {
    if (!cam) cam = engine::Camera::main();
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void DrawPath::Update() {
    using engine::Input;
    // The frame of the press only clears the old stroke; points are added by the held frames that
    // follow.
    if (Input::GetMouseButtonDown(0)) StartDrawing();
    else if (Input::GetMouseButton(0)) ContinueDrawing();
    else if (Input::GetMouseButtonUp(0)) StopDrawing();

    if (Input::touchCount() > 0) {
        switch (Input::GetTouch(0).phase) {
            case engine::TouchPhase::Began: StartDrawing(); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: ContinueDrawing(); break;
            case engine::TouchPhase::Ended: StopDrawing(); break;
            case engine::TouchPhase::Canceled: break;
        }
    }
}

void DrawPath::SetTransparency(float alpha) {
    if (!lineRenderer) return;
    glm::vec4 color = lineRenderer->startColor;
    color.a = std::clamp(alpha, 0.f, 1.f);
    lineRenderer->startColor = lineRenderer->endColor = color;
}

void DrawPath::StartDrawing() {
    if (!drawWithShot && Player::Instance && Player::Instance->myShot) return;
    isDrawing = true;
    points.clear();
    ShowPoints();
}

void DrawPath::ContinueDrawing() {
    if (!isDrawing || !cam) return;
    const glm::vec2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                             : engine::Input::mousePosition();
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    // The plane y = fixedY; a ray running along it never meets it.
    if (std::abs(ray.direction.y) < 1e-6f) return;
    // With fixedY 5, a ray from height 15 with direction y -0.5 meets the plane at distance 20.
    // With direction y 0.5 the result is -20: the plane lies behind the ray, and no point is
    // added.
    const float distance = (fixedY - ray.origin.y) / ray.direction.y;
    if (distance < 0.f) return;
    const glm::vec3 hit = ray.GetPoint(distance);
    // The height is set exactly, so rounding in the ray sum cannot lift points off the plane.
    const glm::vec3 point(hit.x, fixedY, hit.z);
    if (!points.empty() && glm::distance(point, points.back()) <= minDistance) return;
    points.push_back(point);
    ShowPoints();
    if (cameraFollowDrawing) {
        // The followed transform keeps its own height.
        glm::vec3 p = cameraFollowDrawing->position();
        cameraFollowDrawing->SetPosition({point.x, p.y, point.z});
    }
}

void DrawPath::StopDrawing() { isDrawing = false; }

void DrawPath::ShowPoints() {
    if (lineRenderer) lineRenderer->SetPositions(points);
}

}  // namespace game
