#include "game/player/WallCast.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace game {

std::optional<float> WallCast(glm::vec3 from, float radius, glm::vec3 direction, float distance, int mask,
                              engine::QueryTriggers triggers) {
    std::optional<float> met;
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(from, radius, direction, hit, distance, mask, triggers)) met = hit.distance;
    if (engine::Physics::Raycast(from, direction, distance, hit, mask, triggers)) {
        const float touched = std::max(0.f, hit.distance - radius);
        if (!met || touched < *met) met = touched;
    }
    return met;
}

}  // namespace game
