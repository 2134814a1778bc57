// Trigger overlaps: found after each step, delivered after it.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using Impl = PhysicsWorld::Impl;

bool MayPair(const Collider& a, const Collider& b) {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    if (&a.gameObject() == &b.gameObject()) return false;
    const Rigidbody* bodyA = a.attachedRigidbody();
    if (bodyA && bodyA == b.attachedRigidbody()) return false;
    return !Physics::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer());
}

// Whether two convex volumes touch or overlap: the distance between their
// cores, less the margins that round them, the way Bullet's own contact test
// measures them, but by GJK alone: overlap needs no penetration depth.
bool Touch(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    if (!a.isConvex() || !b.isConvex()) return false;
    const auto& convexA = static_cast<const btConvexShape&>(a);
    const auto& convexB = static_cast<const btConvexShape&>(b);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&convexA, poseA, &convexB, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return true;  // the cores overlap, or GJK gave up on shapes that just touch
    return result.distance <= convexA.getMargin() + convexB.getMargin();
}

// The volumes of a Bullet object, each with its world pose and part index
// (-1 for an object of one shape).
template <typename Visit>
void ForEachVolume(const btCollisionObject& object, Visit visit) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) {
        visit(shape, object.getWorldTransform(), -1);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        visit(*compound.getChildShape(i), object.getWorldTransform() * compound.getChildTransform(i), i);
}

// Collects the colliders that truly overlap one moving Bullet object: all of
// them for a trigger, which is shown everything near it; only triggers for a
// solid collider or a body, which is shown only the triggers near it. Pairs
// the rules never report are dropped before their volumes are compared.
class TriggerContacts : public btBroadphaseAabbCallback {
public:
    TriggerContacts(const btCollisionObject& self, Collider* selfCollider, std::set<Impl::TriggerPair>& found)
        : self_(self), selfCollider_(selfCollider), found_(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        Visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    // Compares the volumes of `other`, a trigger when self is a solid.
    void Visit(const btCollisionObject& other) {
        const btCollisionObject* object = &other;
        if (object == &self_) return;
        ForEachVolume(self_, [&](const btCollisionShape& selfShape, const btTransform& selfPose, int selfPart) {
            Collider* self = selfCollider_ ? selfCollider_ : Impl::Resolve(&self_, selfPart);
            if (!self || !self->alive()) return;
            ForEachVolume(*object, [&](const btCollisionShape& otherShape, const btTransform& otherPose, int otherPart) {
                Collider* other = Impl::Resolve(object, otherPart);
                if (!other || !other->alive() || !MayPair(*self, *other)) return;
                if (!Touch(selfShape, selfPose, otherShape, otherPose)) return;
                if (self->instanceId() < other->instanceId())
                    found_.insert({self, other});
                else
                    found_.insert({other, self});
            });
        });
    }

private:
    const btCollisionObject& self_;
    Collider* selfCollider_;  // null for a body: each part is its own collider
    std::set<Impl::TriggerPair>& found_;
};

void Send(Collider& receiver, Collider& other, bool enter) {
    GameObject& object = receiver.gameObject();
    if (!object.alive() || !object.activeInHierarchy()) return;
    std::vector<Ref<Component>> recipients;
    for (const auto& c : object.components()) recipients.emplace_back(c.get());
    Rigidbody* body = receiver.attachedRigidbody();
    if (body && &body->gameObject() != &object && body->gameObject().activeInHierarchy())
        for (const auto& c : body->gameObject().components()) recipients.emplace_back(c.get());
    Ref<Collider> otherRef(&other);
    bool otherWasAlive = other.alive();
    for (const Ref<Component>& recipient : recipients) {
        Component* c = recipient.get();
        // A callback may destroy either side; a dead `other` stays valid only
        // while it is the collider leaving the world (then it was dead already).
        if (!c || (otherWasAlive && !otherRef)) continue;
        try {
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        } catch (...) {
            Log::Exception(fmt::format("{} > {} on '{}'", c->typeName(), enter ? "OnTriggerEnter" : "OnTriggerExit",
                                       c->gameObject().name()),
                           std::current_exception());
        }
    }
}

}  // namespace

void Impl::FindOverlaps(const btCollisionObject& object, Collider* collider, std::set<TriggerPair>& found) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    TriggerContacts contacts(object, collider, found);
    if (collider && collider->isTrigger()) {
        broadphase.aabbTest(min, max, contacts);
        return;
    }
    // A solid enters only triggers.
    triggerIndex.Find(min, max, ~0u,
                      [&](const btCollisionObject& other, const btDbvtVolume&) { contacts.Visit(other); });
}

std::vector<Impl::TriggerEvent> Impl::FindTriggerChanges() {
    std::set<TriggerPair> found;
    for (const OwnObject& own : ownObjects) {
        Collider* collider = own.collider;
        if (!collider->proxy_->moved || !collider->alive()) continue;
        FindOverlaps(*collider->proxy_->object, collider, found);
    }
    for (Rigidbody* body : bodies) {
        BodyProxy& proxy = *body->proxy_;
        if (!proxy.moved || proxy.parts.empty()) continue;
        FindOverlaps(*proxy.body, nullptr, found);
    }

    std::vector<TriggerEvent> events;
    for (auto it = pairs.begin(); it != pairs.end();) {
        // A pair with a destroyed side waits for that side to leave the world.
        bool recheck = it->a->alive() && it->b->alive() && (Moved(*it->a) || Moved(*it->b));
        if (recheck && !found.count(*it)) {
            events.push_back({it->a, it->b, false});
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const TriggerPair& pair : found)
        if (pairs.insert(pair).second) events.push_back({pair.a, pair.b, true});

    for (const OwnObject& own : ownObjects) own.collider->proxy_->moved = false;
    for (Rigidbody* body : bodies) body->proxy_->moved = false;
    return events;
}

void Impl::Deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        // An earlier callback may have destroyed a side or undone the change.
        Collider* a = event.a.get();
        Collider* b = event.b.get();
        if (!a || !b || (pairs.count({a, b}) > 0) != event.enter) continue;
        Send(*a, *b, event.enter);
        a = event.a.get();
        b = event.b.get();
        if (!a || !b || (pairs.count({a, b}) > 0) != event.enter) continue;
        Send(*b, *a, event.enter);
    }
}

void Impl::ExitAll(Collider& collider) {
    std::vector<Ref<Collider>> others;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->a == &collider || it->b == &collider) {
            others.emplace_back(it->a == &collider ? it->b : it->a);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Ref<Collider>& ref : others) {
        if (Collider* other = ref.get()) Send(*other, collider, false);
        if (Collider* other = ref.get()) Send(collider, *other, false);
    }
}

}  // namespace engine
