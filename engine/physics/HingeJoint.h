#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about `axis` only, for knees and elbows; with limits on, between
// minLimit and maxLimit degrees from the pose it started in.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    float minLimit() const { return minLimit_; }
    float maxLimit() const { return maxLimit_; }
    // min <= max, within [-180, 180]; the pair is swapped or clamped otherwise.
    void SetLimits(bool use, float minDegrees, float maxDegrees);

protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;

private:
    bool useLimits_ = false;
    float minLimit_ = 0.f;
    float maxLimit_ = 0.f;
};

}  // namespace engine
