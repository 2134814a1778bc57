// Fans of sphere casts from one origin (an enemy's sight cone): the world is
// synced and its broadphase searched once for the whole fan, and each ray is
// then swept against those candidates only, with the same narrow phase as a
// single sphere cast, so every ray ends where SphereCast would end it.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

using Impl = PhysicsWorld::Impl;

// Widens the fan's box past the rays' swept spheres so that rounding never
// drops a candidate; each ray still tests the exact boxes.
constexpr float kFanSlack = 1e-3f;

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A segment tested against many boxes: the slab test with the segment's
// reciprocal steps taken once.
class SegmentBoxTest {
public:
    SegmentBoxTest(const btVector3& from, const btVector3& to) : from_(from) {
        const btVector3 delta = to - from;
        for (int i = 0; i < 3; ++i) {
            flat_[i] = std::abs(delta[i]) < btScalar(1e-12);
            inverse_[i] = flat_[i] ? 0 : 1 / delta[i];
        }
    }
    // Whether the segment meets [min, max], and the fraction (0..1) where it enters.
    bool Enters(const btVector3& min, const btVector3& max, float& entry) const {
        btScalar enter = 0, leave = 1;
        for (int i = 0; i < 3; ++i) {
            if (flat_[i]) {
                if (from_[i] < min[i] || from_[i] > max[i]) return false;
                continue;
            }
            btScalar t0 = (min[i] - from_[i]) * inverse_[i], t1 = (max[i] - from_[i]) * inverse_[i];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            if (enter > leave) return false;
        }
        entry = float(enter);
        return true;
    }

private:
    btVector3 from_;
    btVector3 inverse_;
    bool flat_[3];
};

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
    GatherBox(low - btVector3(grow, grow, grow), high + btVector3(grow, grow, grow), mask, triggers, fanCandidates);

    // Each candidate's box grown by the radius, once for all the rays.
    fanBoxes.clear();
    const btVector3 growBy(radius, radius, radius);
    for (const Candidate& c : fanCandidates) {
        const btBroadphaseProxy& proxy = *c.object->getBroadphaseHandle();
        fanBoxes.push_back({proxy.m_aabbMin - growBy, proxy.m_aabbMax + growBy});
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
