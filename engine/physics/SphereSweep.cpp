#include "engine/physics/SphereSweep.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What every collider shape is: a core (a point, a segment or a box) grown
// by a rounding radius (the sphere's and the capsule's own radius, 0 for a box).
struct Core {
    enum Kind { Point, Segment, Box } kind;
    btVector3 a{0, 0, 0}, b{0, 0, 0};  // the segment's ends
    btVector3 half{0, 0, 0};           // the box's half extents
    btScalar rounding = 0;
};

// Where the ray a + t·d (t in [0, 1]) first enters the ball of `radius`
// around c, if it does from outside.
bool RayBall(const btVector3& a, const btVector3& d, const btVector3& c, btScalar radius, btScalar& t) {
    const btVector3 m = a - c;
    const btScalar dd = d.dot(d), md = m.dot(d), mm = m.dot(m) - radius * radius;
    if (mm <= 0 || md >= 0 || dd <= 0) return false;
    const btScalar disc = md * md - dd * mm;
    if (disc < 0) return false;
    t = (-md - std::sqrt(disc)) / dd;
    return t <= 1;
}

// Where the ray first enters the capsule of `radius` around the segment p-q.
bool RayCapsule(const btVector3& a, const btVector3& d, const btVector3& p, const btVector3& q, btScalar radius,
                btScalar& t) {
    bool hit = false;
    btScalar best = 2, s;
    // A convex union is entered when its first part is: the two end balls
    // and the side of the cylinder between them.
    if (RayBall(a, d, p, radius, s) && s < best) best = s, hit = true;
    if (RayBall(a, d, q, radius, s) && s < best) best = s, hit = true;
    const btVector3 e = q - p;
    const btScalar ee = e.dot(e);
    if (ee > 0) {
        const btVector3 m = a - p;
        const btVector3 mPerp = m - e * (m.dot(e) / ee), dPerp = d - e * (d.dot(e) / ee);
        const btScalar A = dPerp.dot(dPerp), B = mPerp.dot(dPerp), C = mPerp.dot(mPerp) - radius * radius;
        if (A > 0 && C > 0 && B < 0) {
            const btScalar disc = B * B - A * C;
            if (disc >= 0) {
                s = (-B - std::sqrt(disc)) / A;
                const btScalar along = (m + d * s).dot(e) / ee;
                if (s <= 1 && along >= 0 && along <= 1 && s < best) best = s, hit = true;
            }
        }
    }
    if (hit) t = best;
    return hit;
}

// The box corner whose coordinates take the sign of `bits` (bit i set: +half[i]).
btVector3 Corner(const btVector3& half, int bits) {
    return btVector3(bits & 1 ? half.x() : -half.x(), bits & 2 ? half.y() : -half.y(), bits & 4 ? half.z() : -half.z());
}

// Where the ray first enters the box of `half` extents grown by `radius`:
// through the box grown square first; an entry beside an edge or a corner
// must then meet that edge's (or one of that corner's three edges') capsule,
// since every way from there into the rounded box passes through it.
bool RayRoundedBox(const btVector3& a, const btVector3& d, const btVector3& half, btScalar radius, btScalar& t) {
    const btVector3 reach(radius, radius, radius);
    float enter;
    if (!SegmentBoxTest(a, a + d).Enters(-half - reach, half + reach, enter)) return false;
    const btVector3 p = a + d * enter;
    int below = 0, above = 0;
    for (int i = 0; i < 3; ++i) {
        if (p[i] < -half[i]) below |= 1 << i;
        if (p[i] > half[i]) above |= 1 << i;
    }
    const int outside = below | above;
    const int axesOut = (outside & 1) + ((outside >> 1) & 1) + ((outside >> 2) & 1);
    if (axesOut <= 1) {
        t = enter;
        return true;
    }
    if (axesOut == 2) {
        // Beside the edge along the one axis inside: from its low to its high end.
        const int along = 7 ^ outside;
        return RayCapsule(a, d, Corner(half, above), Corner(half, above | along), radius, t);
    }
    const int corner = above;
    bool hit = false;
    btScalar best = 2, s;
    for (int axis = 1; axis < 8; axis <<= 1)
        if (RayCapsule(a, d, Corner(half, corner), Corner(half, corner ^ axis), radius, s) && s < best)
            best = s, hit = true;
    if (hit) t = best;
    return hit;
}

btVector3 ClosestOnCore(const Core& core, const btVector3& point) {
    switch (core.kind) {
        case Core::Point: return core.a;
        case Core::Segment: {
            const btVector3 e = core.b - core.a;
            const btScalar ee = e.dot(e);
            const btScalar s = ee > 0 ? std::clamp((point - core.a).dot(e) / ee, btScalar(0), btScalar(1)) : 0;
            return core.a + e * s;
        }
        case Core::Box:
            return btVector3(std::clamp(point.x(), -core.half.x(), core.half.x()),
                             std::clamp(point.y(), -core.half.y(), core.half.y()),
                             std::clamp(point.z(), -core.half.z(), core.half.z()));
    }
    return core.a;
}

bool CoreOf(const btCollisionShape& shape, Core& core) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.kind = Core::Point;
            core.rounding = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            core.kind = Core::Segment;
            core.b[capsule.getUpAxis()] = capsule.getHalfHeight();
            core.a = -core.b;
            core.rounding = capsule.getRadius();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE:
            core.kind = Core::Box;
            core.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return true;
        default: return false;
    }
}

}  // namespace

bool SweepSphere(const btVector3& from, const btVector3& to, btScalar radius, const btCollisionShape& shape,
                 const btTransform& pose, SphereSweepHit& hit) {
    Core core;
    if (!CoreOf(shape, core)) return false;
    // In the shape's own frame.
    const btVector3 a = pose.invXform(from), d = pose.invXform(to) - a;
    const btScalar grown = core.rounding + radius;
    if ((a - ClosestOnCore(core, a)).length2() <= grown * grown) return false;
    btScalar t = 0;
    const bool entered = core.kind == Core::Point     ? RayBall(a, d, core.a, grown, t)
                         : core.kind == Core::Segment ? RayCapsule(a, d, core.a, core.b, grown, t)
                                                      : RayRoundedBox(a, d, core.half, radius, t);
    if (!entered) return false;
    const btVector3 centre = a + d * t;
    const btVector3 nearest = ClosestOnCore(core, centre);
    btVector3 normal = centre - nearest;
    const btScalar length = normal.length();
    if (!(length > 0)) return false;
    normal /= length;
    // A touch while moving along the surface or away from it is no hit.
    if (normal.dot(d) >= 0) return false;
    hit.fraction = t;
    hit.point = pose(nearest + normal * core.rounding);
    hit.normal = pose.getBasis() * normal;
    return true;
}

}  // namespace engine
