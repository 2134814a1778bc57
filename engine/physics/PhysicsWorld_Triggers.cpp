// Trigger overlaps: found after each step, delivered after it.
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

// Collects the colliders that truly overlap one moving Bullet object: all of
// them for a trigger, only triggers for a solid collider or a body.
class TriggerContacts : public btCollisionWorld::ContactResultCallback {
public:
    TriggerContacts(const btCollisionObject& self, Collider* selfCollider, std::set<Impl::TriggerPair>& found)
        : self_(self), selfCollider_(selfCollider), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!selfCollider_ || !selfCollider_->isTrigger()) {
            // Solids look only for triggers, which always have their own object.
            if (object->getUserIndex() != Impl::kColliderObject) return false;
            return static_cast<const Collider*>(object->getUserPointer())->isTrigger();
        }
        return true;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        bool selfFirst = wrap0->getCollisionObject() == &self_;
        Collider* self = selfCollider_ ? selfCollider_ : Impl::Resolve(&self_, selfFirst ? index0 : index1);
        Collider* other = Impl::Resolve(selfFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                        selfFirst ? index1 : index0);
        if (!self || !other || !self->alive() || !other->alive() || !MayPair(*self, *other)) return 0;
        if (self->instanceId() < other->instanceId())
            found_.insert({self, other});
        else
            found_.insert({other, self});
        return 0;
    }

private:
    const btCollisionObject& self_;
    Collider* selfCollider_;  // null for a body: the part comes from the compound index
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

std::vector<Impl::TriggerEvent> Impl::FindTriggerChanges() {
    std::set<TriggerPair> found;
    for (const OwnObject& own : ownObjects) {
        Collider* collider = own.collider;
        if (!collider->proxy_->moved || !collider->alive()) continue;
        TriggerContacts contacts(*collider->proxy_->object, collider, found);
        world.contactTest(collider->proxy_->object.get(), contacts);
    }
    for (Rigidbody* body : bodies) {
        BodyProxy& proxy = *body->proxy_;
        if (!proxy.moved || proxy.parts.empty()) continue;
        TriggerContacts contacts(*proxy.body, nullptr, found);
        world.contactTest(proxy.body.get(), contacts);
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
