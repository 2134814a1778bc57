/*
 * Reparents the object to the main camera once, at start, and sets its local position and
 * rotation; without a main camera nothing changes.
 */
#include "game/visuals/SetObjectAsChildOfCamera.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

namespace game {

void SetObjectAsChildOfCamera::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    transform().SetParent(&camera->transform(), false);
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(engine::Euler(localRotation.x, localRotation.y, localRotation.z));
}

}  // namespace game
