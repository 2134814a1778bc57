/*
 * Keeps the limits in degrees and builds a Bullet hinge from them, converting to radians only
 * there.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/physics/BulletConvert.h"

namespace engine {

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
    // Swapped before clamping, so the stored pair keeps min <= max: (200, -30) becomes (-30, 200),
    // then (-30, 180).
    if (minDegrees > maxDegrees) std::swap(minDegrees, maxDegrees);
    useLimits_ = use;
    minLimit_ = std::clamp(minDegrees, -180.f, 180.f);
    maxLimit_ = std::clamp(maxDegrees, -180.f, 180.f);
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
    // Bullet hinges about the frame's z axis; the joint's axis is its x axis.
    btTransform xToZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // Multiplied on the right, the quarter turn acts inside each frame and leaves its origin at
    // the anchor.
    auto joint = std::make_unique<btHingeConstraint>(a, b, frameA * xToZ, frameB * xToZ);
    if (useLimits_) joint->setLimit(glm::radians(minLimit_), glm::radians(maxLimit_));
    return joint;
}

}  // namespace engine
