#pragma once
// Base of the joints that tie a Rigidbody (on the joint's own object) to
// connectedBody, or to a fixed point in the world when there is none. The
// joint works while it is enabled on an active object and both bodies are in
// the world; kinematic bodies hold their side still, so a ragdoll of
// kinematic bones goes limp when its bodies are made dynamic.
//
// The joint's frame sits at `anchor` in the own object's local space, with
// its first axis along `axis`. Its place on the connected body is taken from
// the poses at the moment the joint first takes effect, and kept from then on
// (until connectedBody changes).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    // A joint whose connected body is destroyed stops working.
    void SetConnectedBody(Rigidbody* body);
    glm::vec3 anchor() const { return anchor_; }
    void SetAnchor(glm::vec3 anchor);
    // A zero axis is refused with an error.
    glm::vec3 axis() const { return axis_; }
    void SetAxis(glm::vec3 axis);
    // Whether the two bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet constraint between a and b, with the joint frame given in
    // each body's own space (frame x axis = `axis`). b is Bullet's fixed body
    // when there is no connected body.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const = 0;
    // The direction, in the own object's space, that the frame's y axis
    // leans towards (made square to `axis`).
    virtual glm::vec3 frameUp() const;
    // Subclasses call this after a change of their own settings.
    void SettingsChanged();

private:
    friend struct PhysicsWorld::Impl;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    Ref<Rigidbody> connectedBody_;
    bool hasConnectedBody_ = false;
    // The joint frame in the connected object's space (or the world's), fixed
    // when the joint first takes effect.
    bool connectedFrameKnown_ = false;
    glm::vec3 connectedPosition_{0.f};
    glm::quat connectedRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 anchor_{0.f};
    glm::vec3 axis_{1.f, 0.f, 0.f};
    bool enableCollision_ = false;
};

}  // namespace engine
