/*
 * Finds the distance by two casts that cover each other's blind spot and returns the shorter
 * result, or nullopt when neither hits.
 */
#include "game/player/WallCast.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace game {
namespace {
// How far behind the centre the sphere sets out: more than contacts sink.
constexpr float kBackOff = 0.1f;
}  // namespace

std::optional<float> WallCast(glm::vec3 from, float radius, glm::vec3 direction, float distance, int mask,
                              engine::QueryTriggers triggers) {
    std::optional<float> met;
    engine::RaycastHit hit;
    // With distance 5 the sphere sweeps 5.1; a hit at 3.1 becomes 3, one at 0.05 becomes 0.
    if (engine::Physics::SphereCast(from - kBackOff * direction, radius, direction, hit, distance + kBackOff, mask,
                                    triggers))
        met = std::max(0.f, hit.distance - kBackOff);
    if (engine::Physics::Raycast(from, direction, distance, hit, mask, triggers)) {
        // The surface leads the centre by the radius: a hit at 2 with radius 0.5 gives 1.5.
        const float touched = std::max(0.f, hit.distance - radius);
        if (!met || touched < *met) met = touched;
    }
    return met;
}

}  // namespace game
