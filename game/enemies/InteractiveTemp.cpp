/*
 * Keeps a bubble and its icons in step with the last type set, and turns them towards the camera
 * found at Awake, after the frame's updates.
 */
#include "game/enemies/InteractiveTemp.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void InteractiveTemp::Awake() {
    // The first entry of a type wins and is copied, so later edits to the list do not change what
    // SetInteractive shows.
    for (const InteractiveObject& object : InteractivesObjects) interactiveDict.try_emplace(object.type, object);
    HideIcons();
    if (baseInteractive) baseInteractive->SetEnabled(false);
    _camera = engine::Camera::main();
}

void InteractiveTemp::HideIcons() {
    for (const InteractiveObject& object : InteractivesObjects)
        if (object.sprite) object.sprite->SetEnabled(false);
}

void InteractiveTemp::LateUpdate() {
    if (!_camera) return;
    const glm::vec3 away = transform().position() - _camera->transform().position();
    // A marker at the camera's own position has no direction to look in and keeps its rotation.
    if (engine::SqrMagnitude(away) > 1e-10f) transform().SetRotation(engine::LookRotation(engine::Normalized(away)));
}

void InteractiveTemp::SetInteractive(InteractiveType type) {
    if (!baseInteractive) return;
    if (type == InteractiveType::None) {
        baseInteractive->SetEnabled(false);
        return;
    }
    baseInteractive->SetEnabled(true);
    // All icons go off before the lookup, so a type without an entry or sprite shows the bare
    // bubble with its previous tint.
    HideIcons();
    auto it = interactiveDict.find(type);
    if (it == interactiveDict.end() || !it->second.sprite) return;
    it->second.sprite->SetEnabled(true);
    baseInteractive->color = it->second.baseColor;
}

}  // namespace game
