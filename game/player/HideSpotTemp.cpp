/*
 * Hides a shot while it is inside the trigger and blends the smoke's colour to match. The trigger
 * handlers switch HaveHidingObj, and Update reads it to choose the goal colour.
 */
#include "game/player/HideSpotTemp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/player/ShotTemp.h"

namespace game {
namespace {

// Gives null for anything but a tagged shot, which makes both trigger handlers ignore it.
ShotTemp* ShotOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Shot")) return nullptr;
    return other.GetComponent<ShotTemp>();
}

}  // namespace

void HideSpotTemp::OnTriggerEnter(engine::Collider& other) {
    ShotTemp* shot = ShotOf(other);
    if (!shot) return;
    shot->HideShot(hidingMat);
    HaveHidingObj = true;
}

void HideSpotTemp::OnTriggerExit(engine::Collider& other) {
    ShotTemp* shot = ShotOf(other);
    if (!shot) return;
    shot->UnHideShot();
    HaveHidingObj = false;
}

void HideSpotTemp::Update() {
    if (!VFX_Smoke || !hidingMat) return;
    const glm::vec4 goal = HaveHidingObj ? hidingMat->color() : glm::vec4(1.f);
    const std::shared_ptr<engine::Material>& smoke = VFX_Smoke->material();
    // A frame of 0.02 s covers 0.2 of the remaining difference. From 0.1 s upwards the clamp gives
    // 1, so a slow frame lands on the goal and never overshoots.
    smoke->SetColor(glm::mix(smoke->color(), goal, engine::Clamp01(engine::Time::deltaTime() * 10.f)));
}

}  // namespace game
