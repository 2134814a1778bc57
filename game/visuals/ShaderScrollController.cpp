/*
 * Adds up a texture offset from frame time and works out the foam level from game time, writing
 * both to the material each frame.
 */
#include "game/visuals/ShaderScrollController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

float ShaderScrollController::FoamThreshold(float time) const {
    // With WaveValue 0.4 the result runs from 0.2 to 0.6; the clamp acts only for bases below 0.2
    // or above 1.8.
    return std::clamp(WaveValue + 0.2f * std::sin(time * waveSpeed), 0.f, 2.f);
}

void ShaderScrollController::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = renderer->material();
}

void ShaderScrollController::Update() {
    if (!material) return;
    currentOffset += scrollSpeed * engine::Time::deltaTime();
    material->SetTextureOffset(engine::Material::kMainTex, currentOffset);
    material->SetFloat("_IntersectionThresholdMax", FoamThreshold(engine::Time::time()));
}

}  // namespace game
