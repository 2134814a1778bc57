// Overlaps, ray casts and sphere casts.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereSweep.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {
namespace {

using Impl = PhysicsWorld::Impl;

// A cast that starts this close to a surface counts as starting inside it.
constexpr float kStartInside = 1e-5f;
// Keys closer than this are ties, decided by creation order.
constexpr float kKeyUnit = 1e-4f;

int64_t Key(float distance) { return static_cast<int64_t>(std::llround(std::max(distance, 0.f) / kKeyUnit)); }

// A normal given in the object's frame is turned by the basis alone, since a direction has no
// position. A zero normal stays zero instead of being divided by its length.
glm::vec3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject& object) {
    btVector3 n = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    return n.length2() > 0 ? ToGlm(n.normalized()) : glm::vec3(0.f);
}

// Distance from a point to a convex volume's surface (every collider shape
// is convex), 0 inside: GJK between the point and the volume's core, less
// the margin that rounds the core; inside needs no depth, so no EPA.
float DistanceToSurface(const btVector3& point, const btConvexShape& shape, const btTransform& pose) {
    // A sphere of radius 0 stands for the point, so the solver's distance needs no correction on
    // this side.
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result;
    // False means no separating distance was found, as when the point lies within the core, and
    // counts as distance 0.
    if (!btGjkEpaSolver2::Distance(&dot, btTransform(btQuaternion::getIdentity(), point), &shape, pose,
                                   pose.getOrigin() - point, result))
        return 0.f;
    // With a margin of 0.04, a core 0.54 away gives 0.5, while one 0.03 away gives 0 because the
    // point is already within the rounded skin.
    return std::max(float(result.distance - shape.getMargin()), 0.f);
}

// The colliders a query volume truly overlaps (box queries).
class OverlapContacts : public btCollisionWorld::ContactResultCallback {
public:
    OverlapContacts(const btCollisionObject& query, int mask, QueryTriggers triggers, std::vector<Impl::Found>& found)
        : query_(query), mask_(mask), triggers_(triggers), found_(found) {}

    // Judges the whole object before the narrow phase; the single part that is touched is judged
    // in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Impl::MayReport(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points where the surfaces are close but still apart, with a positive
        // distance; those are no overlap.
        if (point.getDistance() > 0) return 0;
        // The query volume may come as either of the pair, so the collider and its child index are
        // taken from the other side.
        bool queryFirst = wrap0->getCollisionObject() == &query_;
        Collider* collider = Impl::Resolve(queryFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                           queryFirst ? index1 : index0);
        if (!Impl::Accepts(collider, mask_, triggers_)) return 0;
        RaycastHit hit;
        hit.collider = collider;
        // The key is 0 for now, and a collider touched at several points is pushed several times.
        // OverlapBox removes the repeats and then fills in the real keys.
        found_.push_back({0, collider->instanceId(), hit});
        return 0;
    }

private:
    const btCollisionObject& query_;
    int mask_;
    QueryTriggers triggers_;
    std::vector<Impl::Found>& found_;
};

// Receives the exact ray hits while Impl::Ray feeds it one candidate at a time.
// m_closestHitFraction is the shared limit: Bullet clips against it, and Ray's loop stops at the
// first candidate box that lies beyond it.
class RayHits : public btCollisionWorld::RayResultCallback {
public:
    RayHits(glm::vec3 from, glm::vec3 to, float length, int mask, QueryTriggers triggers, bool all,
            std::vector<Impl::Found>& found)
        : from_(from), to_(to), length_(length), mask_(mask), triggers_(triggers), all_(all), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Impl::MayReport(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index in m_triangleIndex; a plain shape has
        // no such info and gives -1.
        int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = Impl::Resolve(result.m_collisionObject, part);
        // A refused collider leaves the limit as it was, so it cannot hide an accepted one behind
        // it.
        if (!Impl::Accepts(collider, mask_, triggers_)) return m_closestHitFraction;
        float fraction = float(result.m_hitFraction);
        RaycastHit hit;
        hit.point = from_ + (to_ - from_) * fraction;
        hit.normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_collisionObject);
        // length_ must be the distance between from_ and to_ for this to be a world distance:
        // fraction 0.25 of a ray of 8 is 2.
        hit.distance = fraction * length_;
        hit.collider = collider;
        found_.push_back({Key(hit.distance), collider->instanceId(), hit});
        // One hit wanted: skip what lies beyond the nearest, ties kept.
        if (!all_) m_closestHitFraction = std::min(float(m_closestHitFraction), fraction + 2 * kKeyUnit / length_);
        // For a single hit at fraction 0.5 of a ray of 10, the limit falls to 0.50002, two key
        // units past the hit, so a collider whose key ties is still found and can win by its id.
        // With all_ set the limit stays put and hits further on are reported too.
        return m_closestHitFraction;
    }

private:
    glm::vec3 from_, to_;
    float length_;
    int mask_;
    QueryTriggers triggers_;
    bool all_;
    std::vector<Impl::Found>& found_;
};

// The sphere cast's counterpart of RayHits, fed by CastAgainst. It has no mode for all hits: each
// accepted hit narrows the limit, so found is complete only as far as the nearest hit and its
// ties.
class SweepHits : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHits(float length, int mask, QueryTriggers triggers, std::vector<Impl::Found>& found)
        : length_(length), mask_(mask), triggers_(triggers), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Impl::MayReport(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        float distance = float(result.m_hitFraction) * length_;
        // Bullet reports a volume the sphere starts in at distance 0; a cast
        // ignores those.
        if (distance <= kStartInside) return m_closestHitFraction;
        int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = Impl::Resolve(result.m_hitCollisionObject, part);
        if (!Impl::Accepts(collider, mask_, triggers_)) return m_closestHitFraction;
        RaycastHit hit;
        // The point is stored as it comes, so whoever calls this must pass it in world space; only
        // the normal has a flag to say which frame it is in.
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_hitCollisionObject);
        hit.distance = distance;
        hit.collider = collider;
        found_.push_back({Key(distance), collider->instanceId(), hit});
        // The same slack of two key units as for rays. Taking the minimum means a farther hit
        // within the slack cannot push the limit out again.
        m_closestHitFraction = std::min(float(m_closestHitFraction), float(result.m_hitFraction) + 2 * kKeyUnit / length_);
        return m_closestHitFraction;
    }

private:
    float length_;
    int mask_;
    QueryTriggers triggers_;
    std::vector<Impl::Found>& found_;
};

// The broadphase's candidates of a cast with the fraction at which the cast
// enters their boxes, so the exact tests can run nearest first and stop once
// the boxes lie beyond the nearest hit.
void Gather(const btBroadphaseProxy& proxy, const btVector3& from, const btVector3& to, btScalar grow, int mask,
            QueryTriggers triggers, std::vector<Impl::Candidate>& out) {
    auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (!Impl::MayReport(object, mask, triggers)) return;
    // A sphere cannot touch a box before its centre enters that box grown by the radius, so sweeps
    // pass their radius and rays pass 0. The entry is thus never later than the true contact.
    btVector3 growBy(grow, grow, grow), normal;
    // btRayAabb reads this as the far limit and overwrites it with the entry fraction, so 1 lets
    // it search the whole segment.
    btScalar entry = 1;
    // A box the broadphase found but the slab test misses is tested anyway.
    if (!btRayAabb(from, to, proxy.m_aabbMin - growBy, proxy.m_aabbMax + growBy, entry, normal)) entry = 0;
    // An entry of 0 sorts to the front and is never beyond the hit limit, so such a candidate is
    // not skipped.
    out.push_back({float(entry), object});
}

// Uses Bullet's ray test for its broadphase walk only. needsCollision records the candidate and
// then answers false, so the narrow phase does not run and the hit callback has nothing to do.
class RayCandidates : public btCollisionWorld::RayResultCallback {
public:
    RayCandidates(const btVector3& from, const btVector3& to, int mask, QueryTriggers triggers,
                  std::vector<Impl::Candidate>& out)
        : from_(from), to_(to), mask_(mask), triggers_(triggers), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Gather(*proxy, from_, to_, 0, mask_, triggers_, out_);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return m_closestHitFraction; }

private:
    btVector3 from_, to_;
    int mask_;
    QueryTriggers triggers_;
    std::vector<Impl::Candidate>& out_;
};

// Does the same for a convex sweep, with the boxes grown by the sphere's radius.
class SweepCandidates : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCandidates(const btVector3& from, const btVector3& to, btScalar radius, int mask, QueryTriggers triggers,
                    std::vector<Impl::Candidate>& out)
        : from_(from), to_(to), radius_(radius), mask_(mask), triggers_(triggers), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Gather(*proxy, from_, to_, radius_, mask_, triggers_, out_);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override { return m_closestHitFraction; }

private:
    btVector3 from_, to_;
    btScalar radius_;
    int mask_;
    QueryTriggers triggers_;
    std::vector<Impl::Candidate>& out_;
};

// Ascending entries are what allow the cast loops to break instead of continue: once one box lies
// beyond the limit, so do all after it. The order of equal entries does not matter, because
// SortFound settles the result.
void SortCandidates(std::vector<Impl::Candidate>& candidates) {
    std::sort(candidates.begin(), candidates.end(),
              [](const Impl::Candidate& x, const Impl::Candidate& y) { return x.entry < y.entry; });
}

// Rejects NaN and infinity in positions and directions. Distances are not passed through it, since
// an infinite maxDistance is a valid endless cast.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// --- shared pieces ------------------------------------------------------------

Collider* Impl::Resolve(const btCollisionObject* object, int part) {
    // The user index tells what type the user pointer has, so it must be checked before either
    // cast. An object with any other index gives null, which Accepts turns down.
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    // A compound's child index is used directly as an index into parts, so both lists must keep
    // the same order.
    const auto& parts = static_cast<Rigidbody*>(object->getUserPointer())->proxy_->parts;
    // A body of one part has no compound shape, so Bullet reports no index.
    if (part < 0 && parts.size() == 1) return parts.front();
    return part >= 0 && part < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(part)] : nullptr;
}

// The final verdict on one collider; null is allowed and refused. A mask of 4 admits layer 2 only,
// and the unsigned casts keep the shift well defined for a mask of -1, which admits every layer.
bool Impl::Accepts(const Collider* collider, int mask, QueryTriggers triggers) {
    return collider && collider->alive() && ((static_cast<unsigned>(mask) >> collider->gameObject().layer()) & 1u) &&
           !(triggers == QueryTriggers::Ignore && collider->isTrigger());
}

// Must run when a collider's layer changes as well as when it moves: MayReport filters on the bits
// stored here, so stale bits would make queries skip the collider or look at it in vain.
void Impl::Reindex(Collider& collider, bool moved) {
    btCollisionObject& object = *collider.proxy_->object;
    const uint32_t layers = 1u << collider.gameObject().layer();
    // One bit per layer: a collider on layer 3 stores 8.
    object.setUserIndex2(static_cast<int>(layers));
    if (moved)
        index.Place(collider.proxy_->indexed, object, layers);
    else
        index.Relayer(collider.proxy_->indexed, object, layers);
    // A collider turns trigger or solid only by leaving the world and coming back.
    if (collider.isTrigger() && moved)
        triggerIndex.Place(collider.proxy_->trigger, object, layers);
    else if (collider.isTrigger())
        triggerIndex.Relayer(collider.proxy_->trigger, object, layers);
}

void Impl::Reindex(Rigidbody& body, bool moved) {
    BodyProxy& proxy = *body.proxy_;
    uint32_t layers = 0;
    // A body carries the union of its parts' layers: parts on layers 0 and 3 give 9, so a mask for
    // either lets the body through. A body without parts gets 0, which no mask matches.
    for (const Collider* part : proxy.parts) layers |= 1u << part->gameObject().layer();
    proxy.body->setUserIndex2(static_cast<int>(layers));
    if (moved)
        index.Place(proxy.indexed, *proxy.body, layers);
    else
        index.Relayer(proxy.indexed, *proxy.body, layers);
}

bool Impl::MayReport(const btCollisionObject* object, int mask, QueryTriggers triggers) {
    // What the world made carries its layers; anything else carries them all.
    if (!(static_cast<uint32_t>(object->getUserIndex2()) & static_cast<uint32_t>(mask))) return false;
    // A body reaches the exact tests when one of its parts could be reported;
    // each part that Bullet then strikes is judged again on its own.
    if (object->getUserIndex() == kBodyObject) {
        for (const Collider* part : static_cast<const Rigidbody*>(object->getUserPointer())->proxy_->parts)
            if (Accepts(part, mask, triggers)) return true;
        return false;
    }
    // An object marked as neither body nor collider ends here with false, even if its layer bits
    // matched.
    return object->getUserIndex() == kColliderObject &&
           Accepts(static_cast<const Collider*>(object->getUserPointer()), mask, triggers);
}

// Given id 7 at key 30, id 4 at key 30 and id 7 at key 12, the first sort groups them by id, the
// erase drops 7 at 30, and the last sort leaves 7 at 12 before 4 at 30. Callers may therefore take
// the front as the nearest hit.
void Impl::SortFound() {
    // One entry per collider, its nearest.
    std::sort(found.begin(), found.end(),
              [](const Found& x, const Found& y) { return x.id != y.id ? x.id < y.id : x.key < y.key; });
    // std::unique drops only neighbours and keeps the first of each run, so it relies on the sort
    // above to bring equal ids together with the nearest in front.
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.id == y.id; }),
                found.end());
    std::sort(found.begin(), found.end(),
              [](const Found& x, const Found& y) { return x.key != y.key ? x.key < y.key : x.id < y.id; });
}

// Leaves its result in found, nearest first. The radius and centre are not checked here; the
// public methods do that before calling.
void Impl::OverlapSphere(glm::vec3 center, float radius, int mask, QueryTriggers triggers) {
    found.clear();
    Sync(false);
    // A ball overlaps a volume when its centre is within `radius` of it, and
    // that distance is also the result's order.
    btVector3 c = ToBt(center), reach(radius, radius, radius);
    candidates.clear();
    GatherBox(c - reach, c + reach, mask, triggers, candidates);
    auto test = [&](Collider* collider, const btCollisionShape& shape, const btTransform& pose) {
        if (!Accepts(collider, mask, triggers)) return;
        float distance = DistanceToSurface(c, static_cast<const btConvexShape&>(shape), pose);
        if (distance > radius) return;
        // Only the collider is filled in, since an overlap has no point of impact; the other
        // fields keep their defaults.
        RaycastHit hit;
        hit.collider = collider;
        found.push_back({Key(distance), collider->instanceId(), hit});
    };
    for (const Candidate& candidate : candidates) {
        const btCollisionObject& object = *candidate.object;
        if (object.getUserIndex() == kColliderObject) {
            test(static_cast<Collider*>(object.getUserPointer()), *object.getCollisionShape(), object.getWorldTransform());
            continue;
        }
        // A body is measured part by part, because the distance test needs a convex shape. Each
        // part's world pose is the body's pose times the part's own pose within it.
        const BodyProxy& body = *static_cast<Rigidbody*>(object.getUserPointer())->proxy_;
        for (size_t i = 0; i < body.parts.size(); ++i)
            test(body.parts[i], *body.parts[i]->proxy_->shape,
                 object.getWorldTransform() * body.PartPose(static_cast<int>(i)));
    }
    SortFound();
}

// Lets Bullet's contact test decide what overlaps, then measures each collider from the box's
// centre to give the results the same nearest-first order as OverlapSphere.
void Impl::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, int mask,
                      QueryTriggers triggers) {
    found.clear();
    Sync(false);
    // btBoxShape takes half sizes: an extent of 1 makes a box 2 wide.
    btBoxShape box(ToBt(halfExtents));
    queryObject.setCollisionShape(&box);
    queryObject.setWorldTransform(ToBt(center, glm::normalize(orientation)));
    OverlapContacts contacts(queryObject, mask, triggers, found);
    world.contactTest(&queryObject, contacts);
    // The shape is a local while queryObject outlives the call, so the pointer has to be cleared
    // before the return.
    queryObject.setCollisionShape(nullptr);
    SortFound();  // one entry per collider before the costlier measure
    for (Found& f : found) {
        const Collider& collider = *f.hit.collider;
        f.key = Key(DistanceToSurface(ToBt(center), static_cast<const btConvexShape&>(*collider.proxy_->shape),
                                      BulletPose(collider)));
    }
    // The first sort saw only keys of 0, so the order by distance comes from this second one.
    SortFound();
}

// Works in two stages: the broadphase gathers candidates with their entry fractions, then the
// exact test runs on them nearest first. The outcome is left in found for the public methods to
// copy.
void Impl::Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, int mask, QueryTriggers triggers, bool all) {
    found.clear();
    float length = glm::length(direction);
    // The negated comparisons also catch NaN, for which every comparison is false. As found is
    // already cleared, refused input gives no hits rather than those of the previous query.
    if (!(length > 1e-6f) || !(maxDistance > 0) || !Finite(origin) || !Finite(direction)) return;
    Sync(false);
    direction /= length;
    // An endless ray stops where it leaves the world.
    btVector3 min, max;
    broadphase.getBroadphaseAabb(min, max);
    // Takes the farther side of the world's box on each axis. With a box from -10 to 10 and the
    // origin at (4, 0, 0) this is (14, 10, 10), of length 19.9, so an endless ray is cut to about
    // 20.9.
    glm::vec3 far = glm::max(glm::abs(ToGlm(min) - origin), glm::abs(ToGlm(max) - origin));
    float distance = std::min(maxDistance, glm::length(far) + 1.f);
    glm::vec3 to = origin + direction * distance;
    btVector3 from = ToBt(origin), end = ToBt(to);
    candidates.clear();
    RayCandidates gather(from, end, mask, triggers, candidates);
    world.rayTest(from, end, gather);
    SortCandidates(candidates);
    RayHits hits(origin, to, distance, mask, triggers, all, found);
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), end);
    for (const Candidate& c : candidates) {
        // Both numbers are fractions of the same segment from origin to end, which is what makes
        // them comparable.
        if (c.entry > hits.m_closestHitFraction) break;
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(c.object),
                                        c.object->getCollisionShape(), c.object->getWorldTransform(), hits);
    }
    SortFound();
}

// Prepares a single sphere cast as Ray does, but leaves the exact tests to CastAgainst, which the
// fan casts use as well.
void Impl::Sweep(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, int mask,
                 QueryTriggers triggers) {
    found.clear();
    float length = glm::length(direction);
    if (!(radius > 0) || !(length > 1e-6f) || !(maxDistance > 0) || !Finite(origin) || !Finite(direction)) return;
    Sync(false);
    direction /= length;
    float distance = SweepLength(origin, radius, maxDistance);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * distance));
    candidates.clear();
    SweepCandidates gather(from.getOrigin(), to.getOrigin(), radius, mask, triggers, candidates);
    // Only fills candidates; no contact is computed until CastAgainst.
    world.convexSweepTest(&sphere, from, to, gather);
    CastAgainst(radius, from.getOrigin(), to.getOrigin(), distance, mask, triggers);
    SortFound();
}

// Appends without clearing, so callers empty the vectors first. When boxes is given, it grows in
// step with out, and the same index in both means the same object.
void Impl::GatherBox(const btVector3& min, const btVector3& max, int mask, QueryTriggers triggers,
                     std::vector<Candidate>& out, std::vector<Box>* boxes) {
    auto gather = [&](const btCollisionObject& object, const btDbvtVolume& box) {
        if (!MayReport(&object, mask, triggers)) return;
        // The entry of 0 says nothing about distance; a caller that casts must work out real
        // entries itself.
        out.push_back({0, &object});
        if (boxes) boxes->push_back({box.Mins(), box.Maxs()});
    };
    index.Find(min, max, static_cast<uint32_t>(mask), gather);
}

float Impl::SweepLength(glm::vec3 origin, float radius, float maxDistance) {
    // An endless cast stops where it leaves the world.
    btVector3 min, max;
    broadphase.getBroadphaseAabb(min, max);
    glm::vec3 far = glm::max(glm::abs(ToGlm(min) - origin), glm::abs(ToGlm(max) - origin));
    // The added radius lets the whole sphere, not just its centre, pass out of the box.
    return std::min(maxDistance, glm::length(far) + radius + 1.f);
}

// Expects candidates to hold entries measured along this same from and to, and length to be the
// distance between them. Hits are appended to found, so the caller clears it beforehand and calls
// SortFound afterwards.
void Impl::CastAgainst(btScalar radius, const btVector3& from, const btVector3& to, float length, int mask,
                       QueryTriggers triggers) {
    SortCandidates(candidates);
    SweepHits hits(length, mask, triggers, found);
    // Reports the sweep's contact with one shape; part is its index in a compound, or -1.
    auto sweep = [&](const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                     int part) {
        SphereSweepHit contact;
        if (!SweepSphere(from, to, radius, shape, pose, contact) ||
            contact.fraction >= hits.m_closestHitFraction)
            return;
        // Carries the child index in the field where Bullet would put it, so addSingleResult reads
        // it back as the part; a plain shape passes null instead.
        btCollisionWorld::LocalShapeInfo info{0, part};
        btCollisionWorld::LocalConvexResult local(&object, part >= 0 ? &info : nullptr, contact.normal, contact.point,
                                                  contact.fraction);
        // An accepted hit lowers the limit at once, so later parts and candidates are dropped
        // sooner.
        hits.addSingleResult(local, true);
    };
    for (const Candidate& c : candidates) {
        if (c.entry > hits.m_closestHitFraction) break;
        const btCollisionShape& shape = *c.object->getCollisionShape();
        const btTransform& pose = c.object->getWorldTransform();
        if (!shape.isCompound()) {
            sweep(*c.object, shape, pose, -1);
            continue;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            sweep(*c.object, *compound.getChildShape(i), pose * compound.getChildTransform(i), i);
    }
}

// --- PhysicsWorld ---------------------------------------------------------------

int PhysicsWorld::OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results, int layerMask,
                                        QueryTriggers triggers) {
    // Cleared here too, because refused input skips the query and would otherwise return the
    // colliders of an earlier one.
    impl_->found.clear();
    if (radius > 0 && Finite(position)) impl_->OverlapSphere(position, radius, layerMask, triggers);
    // With 3 slots and 5 colliders found, the nearest 3 are returned and the count is 3; with 1
    // found, the other two slots become null.
    size_t count = std::min(results.size(), impl_->found.size());
    for (size_t i = 0; i < results.size(); ++i) results[i] = i < count ? impl_->found[i].hit.collider : nullptr;
    return static_cast<int>(count);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 position, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    impl_->found.clear();
    if (radius > 0 && Finite(position)) impl_->OverlapSphere(position, radius, layerMask, triggers);
    std::vector<Collider*> out;
    out.reserve(impl_->found.size());
    for (const Impl::Found& f : impl_->found) out.push_back(f.hit.collider);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                                int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    // A box that is flat on any axis overlaps nothing, and the test is written so that a NaN
    // extent is refused as well.
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0) || !Finite(center)) return out;
    impl_->OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    out.reserve(impl_->found.size());
    for (const Impl::Found& f : impl_->found) out.push_back(f.hit.collider);
    return out;
}

// Runs the full overlap query and only asks whether anything was found, so it costs as much as
// OverlapSphere without the copy.
bool PhysicsWorld::CheckSphere(glm::vec3 position, float radius, int layerMask, QueryTriggers triggers) {
    if (!(radius > 0) || !Finite(position)) return false;
    impl_->OverlapSphere(position, radius, layerMask, triggers);
    return !impl_->found.empty();
}

// hit is written only when the result is true; on a miss the caller's value stays untouched.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                           QueryTriggers triggers) {
    impl_->Ray(origin, direction, maxDistance, layerMask, triggers, false);
    if (impl_->found.empty()) return false;
    hit = impl_->found.front().hit;
    return true;
}

// Returns at most one hit per collider, nearest first.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    impl_->Ray(origin, direction, maxDistance, layerMask, triggers, true);
    std::vector<RaycastHit> out;
    out.reserve(impl_->found.size());
    for (const Impl::Found& f : impl_->found) out.push_back(f.hit);
    return out;
}

int PhysicsWorld::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggers triggers) {
    impl_->Ray(origin, direction, maxDistance, layerMask, triggers, true);
    size_t count = std::min(results.size(), impl_->found.size());
    // Slots past the count are reset, so hits from an earlier call do not linger in a reused
    // buffer.
    for (size_t i = 0; i < results.size(); ++i) results[i] = i < count ? impl_->found[i].hit : RaycastHit{};
    return static_cast<int>(count);
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggers triggers) {
    impl_->Sweep(origin, radius, direction, maxDistance, layerMask, triggers);
    if (impl_->found.empty()) return false;
    hit = impl_->found.front().hit;
    return true;
}

// The direction need not have unit length, as Ray normalises it: from the origin to (3, 4, 0) the
// cast runs 5 units. If start and end coincide, the length is 0 and the result is false.
bool PhysicsWorld::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
    return Raycast(start, end - start, glm::length(end - start), hit, layerMask, triggers);
}

}  // namespace engine
