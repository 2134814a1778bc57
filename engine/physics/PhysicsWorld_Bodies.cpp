// Colliders, bodies and joints entering and leaving the Bullet world.
#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The volume of a part's bounding box, to share a body's mass among its parts.
btScalar BoxVolume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    btVector3 size = max - min;
    // The box is the one around the shape in its own axes, so a sphere of radius r counts as 8r³.
    // The floor keeps a flat part above zero, so that BuildBody never divides by a total volume of
    // zero.
    return std::max(size.x() * size.y() * size.z(), btScalar(1e-9));
}

// Half the thinnest extent of a shape: how far it may travel in a step before
// it could pass through something.
btScalar InnerRadius(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    btVector3 half = (max - min) * btScalar(0.5);
    return std::min({half.x(), half.y(), half.z()});
}

// Decides which body a collider belongs to, both when the collider arrives last (AddCollider) and
// when the body does (AddBody), so either order gives the same grouping.
Rigidbody* NearestBody(const Collider& collider) { return collider.GetComponentInParent<Rigidbody>(); }

}  // namespace

// --- colliders ---------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    Transform& transform = collider.gameObject().transform();
    journal.Watch(transform);
    proxy->shapeScale = WorldScale(transform);
    proxy->shape = collider.MakeShape(proxy->shapeScale);
    proxy->stamp = transform.changeStamp();
    // The proxy has to be in place before the calls below, which all read collider.proxy_.
    collider.proxy_ = std::move(proxy);

    Rigidbody* body = NearestBody(collider);
    // A body that has not entered this world yet is treated as absent. The collider stands alone
    // until AddBody finds it and takes it over.
    if (!body || !body->proxy_ || body->world_ != collider.world_) {
        GiveOwnObject(collider);
        return;
    }
    collider.proxy_->body = body;
    // A trigger keeps its own collision object even under a body, so it adds nothing to the body's
    // shape or mass. The body only lists it.
    if (collider.isTrigger()) {
        GiveOwnObject(collider);
        body->proxy_->triggers.push_back(&collider);
    } else {
        body->proxy_->parts.push_back(&collider);
        RebuildBody(*body);
    }
}

// Takes the same branch that filed the collider: a trigger or a lone collider has an own object to
// drop, while a solid part must leave `parts` before the rebuild, or the new body would include it
// again.
void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    if (Rigidbody* body = proxy.body) {
        BodyProxy& bodyProxy = *body->proxy_;
        if (collider.isTrigger()) {
            std::erase(bodyProxy.triggers, &collider);
            DropOwnObject(collider);
        } else {
            std::erase(bodyProxy.parts, &collider);
            RebuildBody(*body);
        }
    } else {
        DropOwnObject(collider);
    }
    journal.Unwatch(collider.gameObject().transform());
    // Frees the shape, so it must wait until no Bullet object points at it: DropOwnObject or
    // RebuildBody has seen to that above.
    collider.proxy_.reset();
    collider.world_ = nullptr;
    // Comes last because it delivers messages at once: by then the collider has fully left the
    // world's lists.
    ExitAll(collider);
}

// Expects the proxy's shape to exist already. Recording the current stamp tells the next Sync that
// this pose is taken in, and `moved` makes the next trigger pass look at the collider.
void PhysicsWorld::Impl::GiveOwnObject(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    proxy.object = std::make_unique<btCollisionObject>();
    proxy.object->setUserPointer(&collider);
    proxy.object->setUserIndex(kColliderObject);
    proxy.slot = ownObjects.size();
    proxy.moved = true;
    const Transform& transform = collider.gameObject().transform();
    ownObjects.push_back({&collider, &transform, transform.changeStamp()});
    AddOwnObjectToWorld(collider);
}

void PhysicsWorld::Impl::AddOwnObjectToWorld(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    btCollisionObject& object = *proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setWorldTransform(VolumePose(collider));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(collider.friction());
    object.setRestitution(collider.bounciness());
    // Static objects never need Bullet to refresh them; Sync does when they move.
    object.setActivationState(ISLAND_SLEEPING);
    proxy.layer = collider.gameObject().layer();
    // Each layer is one bit, so layer 3 gives group 8. The shift is unsigned so that layer 31 does
    // not overflow.
    int group = static_cast<int>(1u << proxy.layer);
    // Mask 0 keeps Bullet from pairing a trigger with anything in the step; FindTriggerChanges
    // looks for trigger overlaps itself.
    int mask = collider.isTrigger() ? 0 : static_cast<int>(Physics::LayerCollisionMask(proxy.layer));
    world.addCollisionObject(&object, group, mask);
    Reindex(collider, true);
}

void PhysicsWorld::Impl::DropOwnObject(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    index.Remove(proxy.indexed);
    triggerIndex.Remove(proxy.trigger);
    world.removeCollisionObject(proxy.object.get());
    proxy.object.reset();
    // Fills the gap with the last entry instead of shifting the rest: with slots 0 to 4, dropping
    // 1 moves entry 4 into slot 1 and corrects its stored slot. When the dropped entry is itself
    // the last, this writes its own slot back, so SIZE_MAX must be set afterwards.
    ownObjects[proxy.slot] = ownObjects.back();
    ownObjects[proxy.slot].collider->proxy_->slot = proxy.slot;
    ownObjects.pop_back();
    proxy.slot = SIZE_MAX;
}

// --- bodies ------------------------------------------------------------------

void PhysicsWorld::Impl::AddBody(Rigidbody& body) {
    body.proxy_ = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *body.proxy_;
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>()) {
        // Skips colliders that are not registered, that belong to another world, or that have a
        // nearer Rigidbody of their own.
        if (!collider->proxy_ || collider->world_ != body.world_ || NearestBody(*collider) != &body) continue;
        collider->proxy_->body = &body;
        // Colliders on one body do not trigger each other, so a change of owner can end or begin
        // overlaps though nothing moved.
        collider->proxy_->moved = true;
        if (collider->isTrigger()) {
            proxy.triggers.push_back(collider);
        } else {
            DropOwnObject(*collider);
            proxy.parts.push_back(collider);
        }
    }
    journal.Watch(body.gameObject().transform());
    proxy.slot = bodies.size();
    bodies.push_back(&body);
    BuildBody(body);
    // Joints that were added earlier may have been waiting for this body.
    ConnectJoints();
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
    // Must come first: it stores the velocity and takes the parts' shapes out of the world before
    // GiveOwnObject puts them back in as separate objects.
    DestroyBody(body);
    BodyProxy& proxy = *body.proxy_;
    // Its colliders stay in the world as static volumes.
    for (Collider* part : proxy.parts) {
        part->proxy_->body = nullptr;
        part->proxy_->part = -1;
        GiveOwnObject(*part);
    }
    for (Collider* trigger : proxy.triggers) {
        trigger->proxy_->body = nullptr;
        // Its own object stayed in the world all along, so only the trigger pass has to look
        // again: it may now overlap the body's former parts.
        trigger->proxy_->moved = true;
    }
    Rigidbody* last = bodies.back();
    bodies[proxy.slot] = last;
    last->proxy_->slot = proxy.slot;
    bodies.pop_back();
    journal.Unwatch(body.gameObject().transform());
    body.proxy_.reset();
    body.world_ = nullptr;
}

// The order matters: DestroyBody saves the velocities that BuildBody reads, and drops the
// constraints that ConnectJoints then makes anew against the new btRigidBody.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& body) {
    DestroyBody(body);
    BuildBody(body);
    ConnectJoints();
}

void PhysicsWorld::Impl::DestroyBody(Rigidbody& body) {
    BodyProxy& proxy = *body.proxy_;
    if (!proxy.body) return;
    // Constraints hold references to the btRigidBody, so they go while it still exists.
    DisconnectJoints(body);
    // The plain values carry the motion over to a rebuilt body.
    body.velocity_ = ToGlm(proxy.body->getLinearVelocity());
    body.angularVelocity_ = ToGlm(proxy.body->getAngularVelocity());
    index.Remove(proxy.indexed);
    world.removeRigidBody(proxy.body.get());
    proxy.body.reset();
    proxy.compound.reset();
}

void PhysicsWorld::Impl::BuildBody(Rigidbody& body) {
    BodyProxy& proxy = *body.proxy_;
    const Transform& transform = body.gameObject().transform();
    btTransform objectPose = ObjectPose(transform);
    // Two frames are in play: the object's own, and the body's principal frame, whose origin is
    // the centre of mass, as Bullet requires. proxy.principal is the second expressed in the
    // first, so the Bullet pose is objectPose * principal.
    btTransform toObject = objectPose.inverse();

    // Each part's pose in the object's frame, with its shape made current.
    std::vector<btTransform> poses;
    for (size_t i = 0; i < proxy.parts.size(); ++i) {
        Collider& part = *proxy.parts[i];
        ColliderProxy& partProxy = *part.proxy_;
        const Transform& partTransform = part.gameObject().transform();
        glm::vec3 scale = WorldScale(partTransform);
        if (partProxy.dirty || scale != partProxy.shapeScale) {
            partProxy.shape = part.MakeShape(scale);
            partProxy.shapeScale = scale;
            partProxy.dirty = false;
        }
        partProxy.stamp = partTransform.changeStamp();
        // Equals the child index in the compound, because children are added in this same order.
        partProxy.part = static_cast<int>(i);
        poses.push_back(toObject * VolumePose(part));
    }

    // Mass 0 is how Bullet knows a body that forces cannot move.
    btScalar mass = body.isKinematic() ? 0 : body.mass();
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = nullptr;
    proxy.compound.reset();
    // A single part needs no compound: its shape is used directly and its pose becomes the
    // principal frame. A box centred one unit above the object's origin gives a principal of (0,
    // 1, 0).
    if (proxy.parts.size() == 1) {
        proxy.principal = poses.front();
        shape = proxy.parts.front()->proxy_->shape.get();
        shape->calculateLocalInertia(body.mass(), inertia);
    } else {
        proxy.compound = std::make_unique<btCompoundShape>();
        std::vector<btScalar> masses;
        btScalar totalVolume = 0;
        for (size_t i = 0; i < proxy.parts.size(); ++i) {
            proxy.compound->addChildShape(poses[i], proxy.parts[i]->proxy_->shape.get());
            masses.push_back(BoxVolume(*proxy.parts[i]->proxy_->shape));
            totalVolume += masses.back();
        }
        proxy.principal.setIdentity();
        // With no part the body turns like a unit ball.
        inertia = btVector3(1, 1, 1) * body.mass() * btScalar(0.4);
        if (!proxy.parts.empty()) {
            // Shares the mass by box volume: volumes 3 and 1 with a mass of 8 give 6 and 2.
            for (btScalar& m : masses) m *= body.mass() / totalVolume;
            proxy.compound->calculatePrincipalAxisTransform(masses.data(), proxy.principal, inertia);
            // Bullet only computes the principal frame and leaves the children where they are, so
            // they are moved into it here. The compound's box is recomputed once after the loop,
            // not per child.
            btTransform toPrincipal = proxy.principal.inverse();
            for (int i = 0; i < proxy.compound->getNumChildShapes(); ++i)
                proxy.compound->updateChildTransform(i, toPrincipal * poses[static_cast<size_t>(i)], false);
            proxy.compound->recalculateLocalAabb();
        }
        shape = proxy.compound.get();
    }
    if (body.isKinematic()) inertia.setZero();

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    if (!proxy.parts.empty()) {
        // A Bullet body has a single friction and bounciness, so the first part's values stand for
        // all parts.
        info.m_friction = proxy.parts.front()->friction();
        info.m_restitution = proxy.parts.front()->bounciness();
    }
    proxy.body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *proxy.body;
    btTransform pose = objectPose * proxy.principal;
    rb.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the change since this pose; left at
    // identity, the body would seem to have leapt from the world's origin.
    rb.setInterpolationWorldTransform(pose);
    rb.setUserPointer(&body);
    rb.setUserIndex(kBodyObject);
    if (body.isKinematic()) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else if (proxy.parts.size() == 1) {
        // For a box of 2 x 1 x 0.2, inner is 0.1: continuous collision starts when a step moves
        // the body more than 0.1 (5 units per second at 0.02 s), sweeping a sphere of 0.09 that
        // fits inside the shape.
        btScalar inner = InnerRadius(*shape);
        rb.setCcdMotionThreshold(inner);
        rb.setCcdSweptSphereRadius(inner * btScalar(0.9));
    }
    proxy.stamp = transform.changeStamp();
    proxy.moved = true;
    proxy.layer = body.gameObject().layer();
    body.ApplySettings();
    if (!body.isKinematic()) {
        // A locked axis starts at rest: velocity (3, 2, 0) with factor (1, 0, 1) becomes (3, 0,
        // 0). The settings are applied first because a fresh btRigidBody has factors of 1.
        rb.setLinearVelocity(ToBt(body.velocity_) * rb.getLinearFactor());
        rb.setAngularVelocity(ToBt(body.angularVelocity_) * rb.getAngularFactor());
    }
    world.addRigidBody(&rb, static_cast<int>(1u << proxy.layer),
                       static_cast<int>(Physics::LayerCollisionMask(proxy.layer)));
    Reindex(body, true);
}

// --- joints ------------------------------------------------------------------

void PhysicsWorld::Impl::AddJoint(Joint& joint) {
    // Only logs: the joint is still listed, and ConnectJoints passes over it until its object has
    // a body in the world.
    if (!joint.GetComponent<Rigidbody>())
        Log::Error(fmt::format("{} > '{}' has no Rigidbody for its joint", joint.typeName(), joint.gameObject().name()));
    joints.push_back(&joint);
    ConnectJoints();
}

void PhysicsWorld::Impl::RemoveJoint(Joint& joint) {
    DisconnectJoint(joint);
    std::erase(joints, &joint);
    joint.world_ = nullptr;
}

// The remembered connected frame is kept, so new settings do not shift the joint's rest pose.
void PhysicsWorld::Impl::RebuildJoint(Joint& joint) {
    DisconnectJoint(joint);
    ConnectJoints();
}

void PhysicsWorld::Impl::DisconnectJoint(Joint& joint) {
    if (!joint.constraint_) return;
    // The world keeps a plain pointer to the constraint, so it must let go before the constraint
    // is freed.
    world.removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
}

void PhysicsWorld::Impl::DisconnectJoints(const Rigidbody& body) {
    const btRigidBody* rb = body.proxy_->body.get();
    for (Joint* joint : joints)
        if (joint->constraint_ &&
            (&joint->constraint_->getRigidBodyA() == rb || &joint->constraint_->getRigidBodyB() == rb))
            DisconnectJoint(*joint);
}

// Connects whatever can be connected now and skips the rest, so it may be called after any arrival
// or rebuild, in any order.
void PhysicsWorld::Impl::ConnectJoints() {
    for (Joint* joint : joints) {
        if (joint->constraint_) continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        if (!own || !own->proxy_ || !own->proxy_->body) continue;
        Rigidbody* other = joint->connectedBody_.get();
        // A null `other` means "attached to the world" only when no body was ever named. A joint
        // whose named body is gone or not yet built stays unconnected.
        if (joint->hasConnectedBody_ && (!other || !other->proxy_ || !other->proxy_->body)) continue;

        const Transform& transform = joint->gameObject().transform();
        // The axis must not be zero, since normalizing it would give NaN throughout the frame.
        glm::vec3 x = glm::normalize(joint->axis());
        glm::vec3 y = joint->frameUp() - x * glm::dot(joint->frameUp(), x);
        // When frameUp runs along the axis nothing is left of y, so a world axis well away from x
        // replaces it. With both at (0, 1, 0), y becomes (1, 0, 0) and z (0, 0, -1).
        if (glm::dot(y, y) < 1e-8f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) - x * x.y : glm::vec3(1, 0, 0) - x * x.x;
        y = glm::normalize(y);
        glm::vec3 z = glm::cross(x, y);
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        // Bullet poses carry no scale, so it is applied to the anchor here: (0, 1, 0) on an object
        // scaled by 2 lies at (0, 2, 0).
        btTransform frameInObject(basis, ToBt(joint->anchor() * transform.lossyScale()));

        // Captured once, from the poses at the first connection. Later reconnections reuse it, so
        // a joint remade while its bodies are displaced still pulls towards the original pose.
        if (!joint->connectedFrameKnown_) {
            btTransform frameInWorld = ObjectPose(transform) * frameInObject;
            btTransform frame = other ? ObjectPose(other->gameObject().transform()).inverse() * frameInWorld : frameInWorld;
            joint->connectedPosition_ = ToGlm(frame.getOrigin());
            joint->connectedRotation_ = ToGlm(frame.getRotation());
            joint->connectedFrameKnown_ = true;
        }
        btTransform connectedFrame = ToBt(joint->connectedPosition_, joint->connectedRotation_);
        // Bullet wants frames relative to the centre of mass. The stored frame is relative to the
        // object instead, because the principal frame changes whenever a body's parts do. The
        // fixed body sits at the world's origin, so a world frame needs no conversion.
        btTransform frameA = own->proxy_->principal.inverse() * frameInObject;
        btTransform frameB = other ? other->proxy_->principal.inverse() * connectedFrame : connectedFrame;
        btRigidBody& b = other ? *other->proxy_->body : btTypedConstraint::getFixedBody();
        joint->constraint_ = joint->MakeConstraint(*own->proxy_->body, b, frameA, frameB);
        // Bullet's flag asks whether to disable collisions between the linked bodies, hence the
        // negation.
        world.addConstraint(joint->constraint_.get(), !joint->enableCollision());
    }
}

}  // namespace engine
