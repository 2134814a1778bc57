#include "content/templates/Materials.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

struct MaterialRow {
    const char* name;
    glm::vec4 color;
    engine::RenderMode mode;
};

// Design materials tint the floor, walls, doors, cameras and ground of a level.
constexpr MaterialRow kMaterials[] = {
    {"Design_Meadow", {0.56f, 0.74f, 0.47f, 1.f}, engine::RenderMode::Opaque},
    {"Design_Desert", {0.86f, 0.72f, 0.50f, 1.f}, engine::RenderMode::Opaque},
    {"Design_Night", {0.36f, 0.40f, 0.58f, 1.f}, engine::RenderMode::Opaque},
    {"Design_Ice", {0.72f, 0.86f, 0.93f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Dark", {0.22f, 0.24f, 0.28f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Metal", {0.55f, 0.58f, 0.62f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Wood", {0.55f, 0.38f, 0.22f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Rock", {0.48f, 0.46f, 0.44f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Leaf", {0.30f, 0.58f, 0.30f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Barrel", {0.85f, 0.22f, 0.16f, 1.f}, engine::RenderMode::Opaque},
    {"Prop_Hazard", {0.98f, 0.80f, 0.15f, 1.f}, engine::RenderMode::Opaque},
    {"Glass", {0.60f, 0.85f, 1.00f, 0.35f}, engine::RenderMode::Transparent},
    {"Enemy_Guard", {0.80f, 0.25f, 0.25f, 1.f}, engine::RenderMode::Opaque},
    {"Enemy_Scout", {0.95f, 0.55f, 0.20f, 1.f}, engine::RenderMode::Opaque},
    {"Enemy_Heavy", {0.50f, 0.12f, 0.14f, 1.f}, engine::RenderMode::Opaque},
    {"Enemy_Sniper", {0.55f, 0.30f, 0.70f, 1.f}, engine::RenderMode::Opaque},
    {"Enemy_Skin", {0.96f, 0.78f, 0.62f, 1.f}, engine::RenderMode::Opaque},
    {"Hostage_Body", {0.25f, 0.55f, 0.90f, 1.f}, engine::RenderMode::Opaque},
    {"Coin_Gold", {1.00f, 0.82f, 0.20f, 1.f}, engine::RenderMode::Unlit},
    {"Coin_Diamond", {0.40f, 0.88f, 1.00f, 1.f}, engine::RenderMode::Unlit},
    {"Camera_Beam", {1.00f, 1.00f, 1.00f, 0.f}, engine::RenderMode::Transparent},
    {"Camera_Circle", {1.00f, 1.00f, 1.00f, 0.f}, engine::RenderMode::Transparent},
    {"Blast_Ring", {1.00f, 0.45f, 0.10f, 0.35f}, engine::RenderMode::Transparent},
    {"Shot_Hidden", {0.30f, 0.42f, 0.55f, 0.45f}, engine::RenderMode::Transparent},
    {"Glass_Shard", {0.70f, 0.90f, 1.00f, 0.6f}, engine::RenderMode::Transparent},
    {"Alarm_Off", {0.45f, 0.10f, 0.10f, 1.f}, engine::RenderMode::Opaque},
    {"Alarm_On", {1.00f, 0.15f, 0.10f, 1.f}, engine::RenderMode::Unlit},
    {"Sight_Cone", {1.00f, 1.00f, 1.00f, 0.25f}, engine::RenderMode::Transparent},
    {"Smoke", {0.85f, 0.85f, 0.90f, 0.55f}, engine::RenderMode::Transparent},
    {"Enemy_Shot", {1.00f, 0.45f, 0.10f, 1.f}, engine::RenderMode::Unlit},
    // Outline shells: their colour and width come from the shells that use them.
    {"Enemy_Outline", {1.00f, 1.00f, 1.00f, 1.f}, engine::RenderMode::Outline},
    {"Hostage_Outline", {1.00f, 1.00f, 1.00f, 1.f}, engine::RenderMode::Outline},
};

uint8_t Byte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.f, 1.f) * 255.f)); }

// A tiling texture from Perlin noise, sampled on a torus so the tile wraps
// seamlessly: `texel(n)` gives the grey level and the alpha of noise n.
template <class Texel>
std::shared_ptr<engine::Texture> NoiseTile(const char* name, Texel texel) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->repeat = true;
    texture->Resize(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = 6.2831853f * static_cast<float>(x) / kSize, v = 6.2831853f * static_cast<float>(y) / kSize;
            const float n = engine::PerlinNoise(2.f + std::cos(u) * 1.3f + std::sin(v) * 0.7f,
                                                5.f + std::sin(u) * 1.3f + std::cos(v) * 0.7f);
            const glm::vec2 greyAlpha = texel(n);
            uint8_t* p = texture->Pixel(x, y);
            p[0] = p[1] = p[2] = Byte(greyAlpha.x);
            p[3] = Byte(greyAlpha.y);
        }
    }
    return texture;
}

// The planes under a level are see-through, so the night sky shows beyond
// the stages: the stars glint through the water between its bright crests,
// and through the thin patches of the mist.
std::shared_ptr<engine::Texture> WaterRipples() {
    return NoiseTile("Water_Ripples", [](float n) {
        const float crest = 1.f - std::abs(2.f * n - 1.f);
        const float level = 0.6f + 0.4f * crest * crest * crest;
        return glm::vec2(level, 0.55f + 0.4f * crest);
    });
}

std::shared_ptr<engine::Texture> Mist() {
    return NoiseTile("Fog_Mist", [](float n) { return glm::vec2(1.f, 0.15f + 0.4f * n * n); });
}

}  // namespace

void RegisterMaterials() {
    for (const MaterialRow& row : kMaterials)
        engine::Materials::Register(std::make_shared<engine::Material>(row.name, row.color, row.mode));
    // Water: the ripples tile every 8 units of a 600-unit plane; the foam
    // threshold is driven by the plane's ShaderScrollController.
    auto fog = std::make_shared<engine::Material>("Fog", glm::vec4(0.10f, 0.10f, 0.15f, 1.f), engine::RenderMode::Transparent);
    fog->SetTexture(engine::Material::kMainTex, Mist());
    fog->SetTextureScale(engine::Material::kMainTex, {6.f, 6.f});  // banks 100 units across
    engine::Materials::Register(fog);
    auto water = std::make_shared<engine::Material>("Water", glm::vec4(0.25f, 0.55f, 0.75f, 1.f),
                                                    engine::RenderMode::Transparent);
    water->SetTexture(engine::Material::kMainTex, WaterRipples());
    water->SetTextureScale(engine::Material::kMainTex, {75.f, 75.f});
    water->SetFloat("_IntersectionThresholdMax", 0.4f);
    engine::Materials::Register(water);
}

}  // namespace content
