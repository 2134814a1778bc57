#pragma once
// The size and object counts the generator picks for one stage.
#include <cstdint>
#include <glm/vec2.hpp>

namespace game {

struct StageConfig {
    glm::ivec2 stageSize{0};  // tiles along x (x) and along z (y), both even
    int32_t numEnemies = 0;
    int32_t numExplodingItems = 0;
    int32_t numSecurityCameras = 0;
    int32_t numHideSpots = 0;
    int32_t numHostages = 0;
};

}  // namespace game
