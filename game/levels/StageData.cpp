/*
 * Tests whether a point lies within a stage's floor rectangle, ignoring height.
 */
#include "game/levels/StageData.h"

#include <cmath>

namespace game {

bool StageData::Contains(glm::vec3 point) const {
    glm::vec3 offset = point - StageCenter;
    // StageSize reaches to each side: centre 10 with size 4 covers 6 to 14.
    return std::abs(offset.x) <= StageSize.x && std::abs(offset.z) <= StageSize.z;
}

}  // namespace game
