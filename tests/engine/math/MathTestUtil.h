#pragma once

#include "engine/math/Rotation.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <ostream>

namespace glm {
// Lets gtest print GLM values in failure messages.
inline std::ostream& operator<<(std::ostream& os, const vec3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, const quat& q) {
    return os << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ')';
}
}  // namespace glm

namespace engine::test {

inline ::testing::AssertionResult VecNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// q and -q are the same rotation, so rotations are compared by the angle between them.
inline ::testing::AssertionResult SameRotation(glm::quat actual, glm::quat expected, float toleranceDegrees) {
    const float angle = Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine::test
