/*
 * Builds a Bullet fixed constraint from the two body-space frames handed to it; it has no
 * settings, so it never calls SettingsChanged itself.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/BulletConvert.h"

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine
