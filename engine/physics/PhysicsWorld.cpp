#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Touching surfaces combine their materials by the average, as authored
// values expect; Bullet's own rule is the product.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Bullet pairs every two objects whose filters match and tests them at each
// step, but the contacts of two objects that no push moves (static scenery,
// kinematic bones of animated characters) are never used; leaving those
// pairs out keeps a crowd of characters from being tested against each
// other and against the walls around them.
class SimulatedPairsOnly : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        return !static_cast<const btCollisionObject*>(a->m_clientObject)->isStaticOrKinematicObject() ||
               !static_cast<const btCollisionObject*>(b->m_clientObject)->isStaticOrKinematicObject();
    }
};
SimulatedPairsOnly g_simulatedPairsOnly;

// Bullet's default pools hold 4,096 contact manifolds and as many pair
// algorithms, about 4 MB that are all touched when the world is made, while
// the busiest shipped level peaks near 150 pairs. A pair beyond the pool
// still works: Bullet then allocates it on its own.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) {
    if (auto* world = scene.GetSystem<PhysicsWorld>()) return world;
    static const Scene* reported = nullptr;
    if (reported != &scene) {
        reported = &scene;
        Log::Error("PhysicsWorld > the scene has no PhysicsWorld: add one with scene.AddSystem<PhysicsWorld>() "
                   "before creating objects with colliders, bodies or joints");
    }
    return nullptr;
}

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) { impl_->SetGravity(gravity); }

// ---------------------------------------------------------------------------

bool PhysicsWorld::Impl::TriggerPair::operator<(const TriggerPair& other) const {
    if (a->instanceId() != other.a->instanceId()) return a->instanceId() < other.a->instanceId();
    return b->instanceId() < other.b->instanceId();
}

PhysicsWorld::Impl::Impl()
    : config(PoolSizes()),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config),
      layerTableRevision(Physics::layerTableRevision()) {
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    world.setGravity(btVector3(0, btScalar(-9.81), 0));
    world.getPairCache()->setOverlapFilterCallback(&g_simulatedPairsOnly);
    // Static objects are refreshed by Sync when they move, so Bullet only
    // needs to recompute the boxes of the bodies it simulates.
    world.setForceUpdateAllAabbs(false);
    // Push overlapping bodies apart without giving them speed, so a ball
    // stopped by a wall stays stopped instead of drifting back off it.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::Impl::~Impl() {
    // The scene removes its objects before its systems; anything still here
    // is let go without events so no component points at a dead world.
    while (!joints.empty()) RemoveJoint(*joints.back());
    while (!bodies.empty()) RemoveBody(*bodies.back());
    pairs.clear();
    while (!ownObjects.empty()) {
        Collider& collider = *ownObjects.back().collider;
        journal.Unwatch(collider.gameObject().transform());
        DropOwnObject(collider);
        collider.proxy_.reset();
        collider.world_ = nullptr;
    }
}

void PhysicsWorld::Impl::SetGravity(glm::vec3 gravity) {
    world.setGravity(ToBt(gravity));
    // Bodies take the world's gravity when added; those already in follow it too.
    for (Rigidbody* body : bodies) body->ApplySettings();
}

btTransform PhysicsWorld::Impl::BulletPose(const Collider& collider) {
    const ColliderProxy& proxy = *collider.proxy_;
    if (proxy.object) return proxy.object->getWorldTransform();
    const BodyProxy& body = *proxy.body->proxy_;
    return body.body->getWorldTransform() * body.PartPose(proxy.part);
}

bool PhysicsWorld::Impl::Moved(const Collider& collider) {
    const ColliderProxy& proxy = *collider.proxy_;
    return proxy.object ? proxy.moved : proxy.body->proxy_->moved;
}

btTransform PhysicsWorld::Impl::ObjectPose(const Transform& transform) {
    return ToBt(transform.position(), transform.rotation());
}

btTransform PhysicsWorld::Impl::VolumePose(const Collider& collider) {
    const Transform& transform = collider.gameObject().transform();
    return ToBt(transform.TransformPoint(collider.center()), transform.rotation());
}

glm::vec3 PhysicsWorld::Impl::WorldScale(const Transform& transform) { return glm::abs(transform.lossyScale()); }

void PhysicsWorld::Impl::Refilter(btCollisionObject& object, int layer, bool trigger) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = static_cast<int>(1u << layer);
    // Triggers never take part in the simulation: the trigger pass tests them itself.
    proxy->m_collisionFilterMask = trigger ? 0 : static_cast<int>(Physics::LayerCollisionMask(layer));
    // A new broadphase proxy drops the pairs made under the old filter.
    world.refreshBroadphaseProxy(&object);
}

void PhysicsWorld::Impl::Sync(bool beforeStep) {
    if (!beforeStep) {
        SyncListed();
        return;
    }
    // The walk below takes in everything the journal lists, and the layers.
    journal.Take(changed);
    bool refilterAll = false;
    if (layerTableRevision != Physics::layerTableRevision()) {
        layerTableRevision = Physics::layerTableRevision();
        refilterAll = true;
    }
    for (OwnObject& own : ownObjects) {
        if (own.transform->changeStamp() != own.stamp) SyncOwnObject(own);
        ColliderProxy& proxy = *own.collider->proxy_;
        int layer = own.collider->gameObject().layer();
        if (refilterAll || proxy.layer != layer) {
            proxy.layer = layer;
            Refilter(*proxy.object, layer, own.collider->isTrigger());
        }
        Reindex(*own.collider, false);
    }
    // SyncBody may rebuild a body, which never changes the list itself.
    for (Rigidbody* body : bodies) {
        SyncBody(*body);
        Reindex(*body, false);
        BodyProxy& proxy = *body->proxy_;
        if (refilterAll || proxy.layer != body->gameObject().layer()) {
            proxy.layer = body->gameObject().layer();
            Refilter(*proxy.body, proxy.layer, false);
        }
    }
}

void PhysicsWorld::Impl::SyncListed() {
    if (journal.empty()) return;
    journal.Take(changed);
    // What hangs on the listed transforms: colliders with their own objects,
    // and bodies, which change with their own transform or a part's.
    ownSlots.clear();
    bodySlots.clear();
    for (Transform* transform : changed)
        for (const auto& component : transform->gameObject().components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->proxy_) {
                const ColliderProxy& proxy = *collider->proxy_;
                if (proxy.object)
                    ownSlots.push_back(proxy.slot);
                else
                    bodySlots.push_back(proxy.body->proxy_->slot);
            } else if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->proxy_) {
                bodySlots.push_back(body->proxy_->slot);
            }
        }
    // Visited as the whole walk visits them (own objects, then bodies, each in
    // slot order), so Bullet's broadphase ends up exactly as after that walk.
    for (std::vector<size_t>* slots : {&ownSlots, &bodySlots}) {
        std::sort(slots->begin(), slots->end());
        slots->erase(std::unique(slots->begin(), slots->end()), slots->end());
    }
    for (size_t slot : ownSlots) {
        if (OwnObject& own = ownObjects[slot]; own.transform->changeStamp() != own.stamp) SyncOwnObject(own);
        Reindex(*ownObjects[slot].collider, false);
    }
    for (size_t slot : bodySlots) {
        SyncBody(*bodies[slot]);
        Reindex(*bodies[slot], false);
    }
}

void PhysicsWorld::Impl::SettingsChanged(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    proxy.dirty = true;
    if (proxy.object) ownObjects[proxy.slot].stamp = kResync;
    journal.Note(collider.gameObject().transform());
}

void PhysicsWorld::Impl::SyncOwnObject(OwnObject& own) {
    Collider& collider = *own.collider;
    ColliderProxy& proxy = *collider.proxy_;
    const Transform& transform = *own.transform;
    own.stamp = transform.changeStamp();
    proxy.moved = true;
    glm::vec3 scale = WorldScale(transform);
    if (proxy.dirty || scale != proxy.shapeScale) {
        world.removeCollisionObject(proxy.object.get());
        proxy.shape = collider.MakeShape(scale);
        proxy.shapeScale = scale;
        proxy.dirty = false;
        AddOwnObjectToWorld(collider);
        return;
    }
    proxy.object->setWorldTransform(VolumePose(collider));
    world.updateSingleAabb(proxy.object.get());
    Reindex(collider, true);
}

void PhysicsWorld::Impl::SyncBody(Rigidbody& body) {
    BodyProxy& proxy = *body.proxy_;
    const Transform& transform = body.gameObject().transform();
    bool partChanged = false;
    for (const Collider* part : proxy.parts)
        partChanged = partChanged || part->gameObject().transform().changeStamp() != part->proxy_->stamp ||
                      part->proxy_->dirty;
    if (!partChanged && transform.changeStamp() == proxy.stamp) return;

    bool rebuild = false;
    btTransform objectPose = ObjectPose(transform);
    btTransform toBody = (objectPose * proxy.principal).inverse();
    for (Collider* part : proxy.parts) {
        ColliderProxy& partProxy = *part->proxy_;
        const Transform& partTransform = part->gameObject().transform();
        if (partTransform.changeStamp() == partProxy.stamp && !partProxy.dirty) continue;
        partProxy.stamp = partTransform.changeStamp();
        if (partProxy.dirty || WorldScale(partTransform) != partProxy.shapeScale) {
            rebuild = true;
            continue;
        }
        // The part moved with its body (nothing to do) or on its own (rebuild).
        btTransform local = toBody * VolumePose(*part);
        btTransform known = proxy.PartPose(partProxy.part);
        if ((local.getOrigin() - known.getOrigin()).length2() > btScalar(1e-10) ||
            ((local.getRotation() - known.getRotation()).length2() > btScalar(1e-10) &&
             (local.getRotation() + known.getRotation()).length2() > btScalar(1e-10)))
            rebuild = true;
    }
    if (rebuild) {
        RebuildBody(body);
        return;
    }
    if (transform.changeStamp() == proxy.stamp) return;
    proxy.stamp = transform.changeStamp();
    proxy.moved = true;
    btRigidBody& rb = *proxy.body;
    btTransform pose = objectPose * proxy.principal;
    rb.setWorldTransform(pose);
    // A kinematic body keeps its previous pose so the step can work out how
    // fast it moved; a dynamic one is placed there outright.
    if (!body.isKinematic()) {
        rb.setInterpolationWorldTransform(pose);
        rb.activate(true);
    }
    world.updateSingleAabb(&rb);
    Reindex(body, true);
}

void PhysicsWorld::Impl::ApplyMoves(std::vector<Rigidbody*>& moved) {
    for (Rigidbody* body : bodies) {
        BodyProxy& proxy = *body->proxy_;
        if (!proxy.movePosition && !proxy.moveRotation) continue;
        const Transform& transform = body->gameObject().transform();
        btTransform pose = ToBt(proxy.movePosition.value_or(transform.position()),
                                proxy.moveRotation.value_or(transform.rotation())) *
                           proxy.principal;
        proxy.movePosition.reset();
        proxy.moveRotation.reset();
        btRigidBody& rb = *proxy.body;
        rb.setWorldTransform(pose);
        if (!body->isKinematic()) rb.setInterpolationWorldTransform(pose);
        rb.activate(true);
        world.updateSingleAabb(&rb);
        moved.push_back(body);
    }
}

void PhysicsWorld::Impl::WriteBack(std::vector<Rigidbody*>& moved) {
    for (Rigidbody* body : bodies)
        if (!body->isKinematic() && body->proxy_->body->isActive() &&
            std::find(moved.begin(), moved.end(), body) == moved.end())
            moved.push_back(body);
    // Parents first: writing a parent moves its children's transforms.
    std::vector<std::pair<int, Rigidbody*>> order;
    order.reserve(moved.size());
    for (Rigidbody* body : moved) order.emplace_back(Depth(body->gameObject().transform()), body);
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second->instanceId() < y.second->instanceId();
    });
    for (auto& [depth, body] : order) {
        BodyProxy& proxy = *body->proxy_;
        btTransform pose = proxy.body->getWorldTransform() * proxy.principal.inverse();
        body->gameObject().transform().SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    }
    // Only now are all the written transforms final.
    for (Rigidbody* body : moved) {
        BodyProxy& proxy = *body->proxy_;
        proxy.stamp = body->gameObject().transform().changeStamp();
        proxy.moved = true;
        for (Collider* part : proxy.parts) part->proxy_->stamp = part->gameObject().transform().changeStamp();
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync(true);
    std::vector<Rigidbody*> moved;
    ApplyMoves(moved);
    world.stepSimulation(dt, 0);
    WriteBack(moved);
    // The step moved these bodies: the index takes their new boxes.
    for (Rigidbody* body : moved) Reindex(*body, true);
    // Triggers that ride on bodies follow them before overlaps are compared.
    Sync(false);
    Deliver(FindTriggerChanges());
}

}  // namespace engine
