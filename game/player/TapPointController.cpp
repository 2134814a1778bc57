/*
 * Turns the first touch or the held mouse button into a world point: Update picks the screen
 * position by controlType, and CastFrom sends a camera ray through it and stores the hit.
 */
#include "game/player/TapPointController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

void TapPointController::Start() {
    // A camera assigned beforehand is kept; with none, CastFrom leaves the point unchanged.
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void TapPointController::Update() {
    using engine::Input;
    if (controlType == ControlType::Touch && Input::touchCount() > 0)
        CastFrom(Input::GetTouch(0).position);
    else if (controlType == ControlType::Mouse && Input::GetMouseButton(0))
        CastFrom(Input::mousePosition());
}

void TapPointController::CastFrom(glm::vec2 screen) {
    if (!mainCamera) return;
    const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::Infinity, hit, clickableLayer,
                                 engine::QueryTriggers::Ignore))
        point = hit.point;
}

}  // namespace game
