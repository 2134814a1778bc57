// Fans of sphere casts from one origin (an enemy's sight cone): the world is
// synced and its broadphase searched once for the whole fan, and each ray is
// then swept against those candidates only, with the same narrow phase as a
// single sphere cast, so every ray ends where SphereCast would end it.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereSweep.h"

namespace engine {
namespace {

using Impl = PhysicsWorld::Impl;

// Widens the fan's box past the rays' swept spheres so that rounding never
// drops a candidate; each ray still tests the exact boxes.
constexpr float kFanSlack = 1e-3f;

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

int Impl::SweepFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions, std::span<RaycastHit> hits,
                   float maxDistance, int mask, QueryTriggers triggers) {
    for (RaycastHit& slot : hits) slot = RaycastHit{};
    const size_t rays = std::min(directions.size(), hits.size());
    if (rays == 0 || !(radius > 0) || !(maxDistance > 0) || !Finite(origin)) return 0;
    Sync(false);
    const float distance = SweepLength(origin, radius, maxDistance);

    // The box of every ray's sweep; the same end points a lone cast computes.
    btVector3 low = ToBt(origin), high = low;
    for (size_t i = 0; i < rays; ++i) {
        const float length = glm::length(directions[i]);
        if (!(length > 1e-6f) || !Finite(directions[i])) continue;
        const btVector3 end = ToBt(origin + directions[i] / length * distance);
        low.setMin(end);
        high.setMax(end);
    }
    const btScalar grow = radius + kFanSlack;
    fanCandidates.clear();
    fanBoxes.clear();
    GatherBox(low - btVector3(grow, grow, grow), high + btVector3(grow, grow, grow), mask, triggers, fanCandidates,
              &fanBoxes);

    // Each candidate's box grown by the radius, once for all the rays.
    const btVector3 growBy(radius, radius, radius);
    for (Box& box : fanBoxes) {
        box.min -= growBy;
        box.max += growBy;
    }

    int struck = 0;
    for (size_t i = 0; i < rays; ++i) {
        const float length = glm::length(directions[i]);
        if (!(length > 1e-6f) || !Finite(directions[i])) continue;
        const btVector3 from = ToBt(origin), to = ToBt(origin + directions[i] / length * distance);
        // The fan's candidates whose boxes this ray's sphere enters, and where.
        const SegmentBoxTest segment(from, to);
        candidates.clear();
        for (size_t k = 0; k < fanBoxes.size(); ++k) {
            float entry;
            if (segment.Enters(fanBoxes[k].min, fanBoxes[k].max, entry))
                candidates.push_back({entry, fanCandidates[k].object});
        }
        found.clear();
        CastAgainst(radius, from, to, distance, mask, triggers);
        if (found.empty()) continue;
        SortFound();
        hits[i] = found.front().hit;
        ++struck;
    }
    return struck;
}

int PhysicsWorld::SphereCastFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions,
                                std::span<RaycastHit> hits, float maxDistance, int layerMask, QueryTriggers triggers) {
    return impl_->SweepFan(origin, radius, directions, hits, maxDistance, layerMask, triggers);
}

}  // namespace engine
