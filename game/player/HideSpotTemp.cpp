#include "game/player/HideSpotTemp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {
void HideSpotTemp::Update() {
    if (!VFX_Smoke || !hidingMat) return;
    const glm::vec4 goal = HaveHidingObj ? hidingMat->color() : glm::vec4(1.f);
    const std::shared_ptr<engine::Material>& smoke = VFX_Smoke->material();
    smoke->SetColor(glm::mix(smoke->color(), goal, engine::Clamp01(engine::Time::deltaTime() * 10.f)));
}

}  // namespace game
