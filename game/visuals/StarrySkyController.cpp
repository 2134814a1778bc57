/*
 * Feeds the sky's material and the scene's render settings. Each frame the object's rotation
 * becomes the sky's rotation, and the colour setters write to both places so that the two agree.
 * OnSettingsEdited does the costlier work: it recomputes the main object's direction and builds
 * new random star textures. Without a material, the setters and generators do nothing.
 */
#include "game/visuals/StarrySkyController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

// Clamps before scaling, so rounding errors just outside 0 to 1 cannot wrap round in the byte.
uint8_t Byte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.f, 1.f) * 255.f)); }

}  // namespace

void StarrySkyController::LateUpdate() { engine::RenderSettings::current().skyRotation = transform().rotation(); }

void StarrySkyController::OnDestroy() {
    // A newer controller may have taken over Instance; only the current one may clear it and reset
    // the sky to no rotation.
    if (Instance != this) return;
    Instance = nullptr;
    engine::RenderSettings::current().skyRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
}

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

void StarrySkyController::OnSettingsEdited() {
    if (!starrySkyMaterial) return;
    UpdateMainObjectPosition();
    GenerateStarData("_StarLayer1", "_StarLayer1Density");
    GenerateStarData("_StarLayer2", "_StarLayer2Density");
}

void StarrySkyController::UpdateMainObjectPosition() {
    if (!starrySkyMaterial) return;
    const float h = starrySkyMaterial->GetFloat("_MainObjectHeight");
    const float a = starrySkyMaterial->GetFloat("_MainObjectAngle");
    // Angle down from straight up: height 1 gives 0 and the direction (0, 1, 0), height 0 gives a
    // quarter turn and a direction on the horizon.
    const float e = (1.f - h) * std::numbers::pi_v<float> / 2.f;
    starrySkyMaterial->SetVector("_MainObjectComputedPositionData",
                                 {std::sin(e) * std::cos(a), std::cos(e), std::sin(e) * std::sin(a), 0.f});
}

void StarrySkyController::GenerateStarData(std::string_view prefix, std::string_view densityProp) {
    if (!starrySkyMaterial) return;
    const float d = starrySkyMaterial->GetFloat(densityProp);
    if (d <= 0.f) return;
    // The density acts as a cell size, so a smaller value gives more stars: 0.25 makes 4 x 2
    // pixels, 0.125 makes 8 x 4.
    const int width = std::max(1, static_cast<int>(std::ceil(1.f / d)));
    const int height = std::max(1, static_cast<int>(std::ceil(0.5f / d)));
    auto texture = std::make_shared<engine::Texture>();
    texture->name = std::string(prefix) + "DataTex";
    // Neighbouring pixels hold unrelated directions, and blending them would give directions that
    // belong to no star.
    texture->linearFilter = false;
    texture->repeat = true;
    texture->Resize(width, height);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const float u = engine::Random::value(), v = engine::Random::value(), w = engine::Random::value();
            // Each column owns an equal slice of the full turn and each row an equal band of
            // height, with a random place inside. Equal bands of height have equal area on a
            // sphere, so stars do not crowd at the poles.
            const float phi = (u + static_cast<float>(j)) / static_cast<float>(width) * 2.f * std::numbers::pi_v<float>;
            const float y = (v + static_cast<float>(i)) / static_cast<float>(height) * 2.f - 1.f;
            const float r = std::sqrt(std::max(0.f, 1.f - y * y));
            uint8_t* pixel = texture->Pixel(j, i);
            // Directions run from -1 to 1 and are packed into 0 to 1 for the bytes: y = -0.5
            // becomes 0.25 and is stored as 64. Alpha holds a separate random value.
            pixel[0] = Byte((std::cos(phi) * r + 1.f) / 2.f);
            pixel[1] = Byte((y + 1.f) / 2.f);
            pixel[2] = Byte((std::sin(phi) * r + 1.f) / 2.f);
            pixel[3] = Byte(w);
        }
    }
    starrySkyMaterial->SetTexture(texture->name, texture);
}

}  // namespace game
