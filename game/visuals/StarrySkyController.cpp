#include "game/visuals/StarrySkyController.h"

#include "engine/render/RenderSettings.h"

namespace game {

void StarrySkyController::SetSkyColor(glm::vec4 color) {
    if (!starrySkyMaterial) return;
    starrySkyMaterial->SetColor("_GradientSkyColor", color);
    engine::RenderSettings::current().skyColor = color;
}

void StarrySkyController::SetHorizonColor(glm::vec4 color) {
    if (!starrySkyMaterial) return;
    starrySkyMaterial->SetColor("_GradientHorizonColor", color);
    engine::RenderSettings::current().horizonColor = color;
}

}  // namespace game
