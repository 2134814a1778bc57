#include "engine/physics/CharacterJoint.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {
constexpr float kMaxAngle = 177.f;
// Bullet needs a little room; a zero span locks the joint solid.
constexpr float kMinSpan = 0.5f;
}  // namespace

void CharacterJoint::SetSwingAxis(glm::vec3 axis) {
    swingAxis_ = axis;
    SettingsChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    lowTwist_ = std::clamp(low, -kMaxAngle, 0.f);
    highTwist_ = std::clamp(high, 0.f, kMaxAngle);
    SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    swing1_ = std::clamp(swing1, 0.f, kMaxAngle);
    swing2_ = std::clamp(swing2, 0.f, kMaxAngle);
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
    // Bullet's twist range is symmetric: turn the connected frame to the
    // middle of [low, high] and allow half the range either way.
    float middle = (lowTwist_ + highTwist_) * 0.5f;
    float halfRange = std::max((highTwist_ - lowTwist_) * 0.5f, kMinSpan);
    btTransform turnedB = frameB * btTransform(btQuaternion(btVector3(1, 0, 0), glm::radians(middle)));
    auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, turnedB);
    // Bullet's swing span 1 turns about the frame's z axis and span 2 about its y axis.
    joint->setLimit(glm::radians(std::max(swing2_, kMinSpan)), glm::radians(std::max(swing1_, kMinSpan)),
                    glm::radians(halfRange));
    return joint;
}

}  // namespace engine
