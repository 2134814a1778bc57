#pragma once
// The exact sweep of a sphere along a segment against one of the convex
// shapes the colliders make (sphere, box, capsule): the sphere's path is
// tested as a ray against the shape grown by the sphere's radius, so the
// answer is closed-form, with no iteration and no tolerance; and the slab
// test of a segment against boxes that it and the sight fans use. Physics
// sources only.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct SphereSweepHit {
    btScalar fraction = 1;  // of the segment, where the sphere first touches the shape
    btVector3 point;        // the touched point on the shape's surface, world
    btVector3 normal;       // the shape's outward unit normal there, world
};

// Sweeps a sphere of `radius` from `from` to `to` against `shape` at `pose`
// (a rigid pose: any scale is in the shape's own sizes). False when the
// sphere misses, already touches or overlaps the shape at `from`, only grazes
// it, or the shape is none of the three.
bool SweepSphere(const btVector3& from, const btVector3& to, btScalar radius, const btCollisionShape& shape,
                 const btTransform& pose, SphereSweepHit& hit);

// A segment from `from` to `to` tested against boxes (the slab test), with
// its reciprocal steps worked out once for all the boxes it is tested against.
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

}  // namespace engine
