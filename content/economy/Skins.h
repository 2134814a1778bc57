#pragma once
// The shop's skins: one typed table of authored items, built once and kept
// for the whole run (the shop of every scene shares the same objects, so ad
// progress and upgrades survive a scene reload). Item 0 is the skin a first
// launch owns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/economy/ShopItemData.h"

namespace content {

// How a skin's shot looks: its body shape, colours and trail.
struct SkinLook {
    enum class Body { Sphere, Capsule, Box, Cone };
    Body body = Body::Sphere;
    glm::vec3 size{0.5f};
    glm::vec4 color{1.f};
    glm::vec4 accent{1.f};       // trail, movement glow and sparks
    glm::vec4 outline{0.f, 0.f, 0.f, 1.f};
    float trailTime = 0.35f;
    float trailWidth = 0.3f;
};

// The skins in shop order, built on first use.
const std::vector<std::shared_ptr<game::ShopItemData>>& Skins();
// The look of the skin at the same position in Skins().
const SkinLook& SkinLookAt(size_t index);
// Shop ids of the skins the gift-progress bar gives, one every tenth level.
const std::vector<int32_t>& GiftSkinIds();
// Name of the shot template of a skin.
std::string ShotTemplateName(const game::ShopItemData& item);

}  // namespace content
