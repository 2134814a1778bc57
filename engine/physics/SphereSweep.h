#pragma once
// The exact sweep of a sphere along a segment against one of the convex
// shapes the colliders make (sphere, box, capsule): the sphere's path is
// tested as a ray against the shape grown by the sphere's radius, so the
// answer is closed-form, with no iteration and no tolerance. Physics sources only.
#include <btBulletDynamicsCommon.h>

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

}  // namespace engine
