#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint with limits, for ragdoll shoulders, hips, spine and neck: it
// twists about `axis` between the low and high twist limits and swings away
// from it by at most swing1Limit about swingAxis and swing2Limit about the
// axis square to both. Angles in degrees.
class CharacterJoint : public Joint {
public:
    glm::vec3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(glm::vec3 axis);
    float lowTwistLimit() const { return lowTwist_; }
    float highTwistLimit() const { return highTwist_; }
    // low <= 0 <= high, within [-177, 177]; other values are clamped.
    void SetTwistLimits(float low, float high);
    float swing1Limit() const { return swing1_; }
    float swing2Limit() const { return swing2_; }
    // Each within [0, 177]; other values are clamped.
    void SetSwingLimits(float swing1, float swing2);

protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
    glm::vec3 frameUp() const override { return swingAxis_; }

private:
    glm::vec3 swingAxis_{0.f, 1.f, 0.f};
    float lowTwist_ = -20.f;
    float highTwist_ = 70.f;
    float swing1_ = 40.f;
    float swing2_ = 40.f;
};

}  // namespace engine
