/*
 * Checks the quaternion helpers mainly by what they do to known vectors and by the angle between
 * rotations. Comparing angles instead of components matters because q and -q are the same
 * rotation. Euler conversion is tested first, and later tests use Euler to write their expected
 * rotations, so an error there can make several tests fail together. Degenerate inputs such as
 * zero vectors, parallel directions and half turns sit beside the ordinary cases.
 */
#include "engine/math/Rotation.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::SameRotation;
using test::VecNear;

const glm::vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);
// GLM's quaternion constructor takes w first, so the 1 is the scalar part.
const glm::quat kIdentity(1, 0, 0, 0);

TEST(Rotation, EulerAppliesZThenXThenY) {
    struct Case {
        glm::vec3 euler, input, expected;
    };
    // In the (90, 90, 0) row, the x turn takes +Z to -Y, which the y turn then leaves alone.
    // Turning about y first would give +X instead.
    const Case cases[] = {
        {{0, 90, 0}, kZ, kX},
        {{90, 0, 0}, kZ, -kY},
        {{0, 0, 90}, kX, kY},
        // Each of these gives a different answer in any other order.
        {{90, 90, 0}, kZ, -kY},
        {{0, 90, 90}, kX, kY},
        {{90, 0, 90}, kX, kZ},
        {{-90, 180, 0}, kZ, kY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
        EXPECT_TRUE(VecNear(Euler(c.euler) * c.input, c.expected, 1e-6f));
        EXPECT_TRUE(VecNear(Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected, 1e-6f));
    }
}

TEST(Rotation, EulerAnglesRoundTrips) {
    struct Case {
        glm::vec3 euler;
        bool anglesComeBack;  // false where other angles describe the same rotation
    };
    // A triple (x, y, z) describes the same rotation as (180 - x, y + 180, z + 180), so (120, 20,
    // 30) equals (60, 200, 210). At x = 90, (90, 30, 40) equals (90, 350, 0), as both have y - z =
    // -10 up to full turns. Pole rows with z = 0 are expected back unchanged, so y must take the
    // whole turn there.
    const Case cases[] = {
        {{0, 0, 0}, true},      {{30, 45, 60}, true},   {{330, 200, 10}, true},
        {{10, 350, 355}, true}, {{-30, -45, -60}, true}, {{89.9f, 30, 40}, true},
        {{90, 30, 0}, true},    {{270, 80, 0}, true},   {{180, 0, 0}, false},
        {{120, 20, 30}, false},
        // At and near the poles only y - z (or y + z) is well defined.
        {{90, 30, 40}, false},  {{270, 80, 15}, false}, {{89.999f, 120, 250}, false},
        {{270.01f, 10, 20}, false}, {{90.0001f, 5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler);
        const glm::quat q = Euler(c.euler);
        const glm::vec3 angles = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
            if (c.anglesComeBack) {
                // The difference is taken around the circle, so an input of -30 matches a result
                // of 330.
                EXPECT_NEAR(DeltaAngle(angles[i], c.euler[i]), 0.0f, 0.01f) << "axis " << i;
            }
        }
        // This must hold for each row, including those whose angles come back different.
        EXPECT_TRUE(SameRotation(Euler(angles), q, 1e-3f)) << "angles " << angles;
    }

    RandomState random(99);
    for (int i = 0; i < 2000; ++i) {
        const glm::quat q = random.rotation();
        ASSERT_TRUE(SameRotation(Euler(EulerAngles(q)), q, 1e-3f));
    }
}

TEST(Rotation, LookRotationTurnsForwardOntoDirection) {
    struct Case {
        glm::vec3 forward, up;
    };
    const Case cases[] = {
        {kZ, kY},           {kX, kY},           {-kZ, kY},       {{1, 2, 3}, kY},
        {{-0.3f, -0.9f, 0.2f}, kY}, {{4, 0, -1}, {0, 3, 0}}, {kY, kX}, {{1, 1, 0}, {0, 0, -1}},
        // Parallel to up: only the forward direction is defined.
        {kY, kY},           {-kY, kY},          {{0, 2, 0}, {0, 1e-9f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
        const glm::quat q = LookRotation(c.forward, c.up);
        const glm::vec3 f = glm::normalize(c.forward);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        EXPECT_TRUE(VecNear(q * kZ, f, 1e-6f));
        const glm::vec3 right = glm::cross(c.up, f);
        // Since f has unit length, the cross product's length is that of up times the sine of the
        // angle between them. Scaling the limit by up's length makes this a test of the angle
        // alone, so a tiny or long up vector is treated alike.
        if (glm::length(right) > 1e-3f * glm::length(c.up)) {
            EXPECT_TRUE(VecNear(q * kX, glm::normalize(right), 1e-6f));
            // Fixing forward and right still leaves the sign of up to confirm.
            EXPECT_GT(glm::dot(q * kY, c.up), 0.0f);
        }
    }
    EXPECT_TRUE(SameRotation(LookRotation(kX), Euler(0, 90, 0), 1e-4f));
    EXPECT_TRUE(SameRotation(LookRotation(-kY), Euler(90, 0, 0), 1e-4f));
    // A zero direction has nothing to look along and must give exactly the identity.
    EXPECT_TRUE(SameRotation(LookRotation(glm::vec3(0)), kIdentity, 0.0f));
}

TEST(Rotation, FromToRotationIsTheShortestTurn) {
    struct Case {
        glm::vec3 from, to;
    };
    // Lengths must not matter, as in (0, 0, 5) to (0, 3, 0). Exactly opposite vectors have no
    // unique axis, so the checks below look at where the vector lands and at the angle, not at the
    // axis.
    const Case cases[] = {
        {kX, kX}, {kZ, kX}, {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 0, 5}, {0, 3, 0}},
        {kX, -kX}, {kY, -kY}, {{1, 2, 3}, {-1, -2, -3}}, {kZ, {1e-4f, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        const glm::quat q = FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        EXPECT_TRUE(VecNear(q * glm::normalize(c.from), glm::normalize(c.to), 1e-5f));
        // Doubles are needed for the nearly opposite pair: 1e-4 radians short of a half turn
        // changes the cosine by just 5e-9, which a float cannot show. The clamp keeps rounding
        // from pushing acos outside its domain, where it returns NaN.
        const float expectedAngle = glm::degrees(std::acos(std::clamp(
            glm::dot(glm::normalize(glm::dvec3(c.from)), glm::normalize(glm::dvec3(c.to))), -1.0, 1.0)));
        // Landing on the target is not enough, since a longer turn about another axis can do that
        // too.
        EXPECT_NEAR(Angle(kIdentity, q), expectedAngle, 1e-3f);
    }
    EXPECT_TRUE(SameRotation(FromToRotation(glm::vec3(0), kX), kIdentity, 0.0f));
}

TEST(Rotation, InterpolationTakesTheShortWayAndClampsT) {
    const glm::quat a = kIdentity, b = Euler(0, 90, 0);
    struct Case {
        const char* name;
        glm::quat actual, expected;
    };
    // Blending towards -b without flipping its sign would take the long way and stop at 225
    // degrees instead of 45. Normalized lerp and slerp agree at the midpoint, so Lerp can be
    // compared with the exact half angle there. The angle axis row passes an axis of length 5,
    // which has to be normalized to give a unit quaternion.
    const Case cases[] = {
        {"slerp midpoint", Slerp(a, b, 0.5f), Euler(0, 45, 0)},
        {"slerp quarter", Slerp(a, b, 0.25f), Euler(0, 22.5f, 0)},
        {"slerp to -b", Slerp(a, -b, 0.5f), Euler(0, 45, 0)},
        {"slerp clamps above", Slerp(a, b, 2.0f), b},
        {"slerp clamps below", Slerp(a, b, -1.0f), a},
        {"unclamped beyond", SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0)},
        {"unclamped before", SlerpUnclamped(a, b, -1.0f), Euler(0, -90, 0)},
        {"slerp nearly equal", Slerp(a, Euler(0, 0.01f, 0), 0.5f), Euler(0, 0.005f, 0)},
        {"lerp midpoint", Lerp(a, b, 0.5f), Euler(0, 45, 0)},
        {"lerp to -b", Lerp(a, -b, 0.5f), Euler(0, 45, 0)},
        {"lerp clamps", Lerp(a, b, 3.0f), b},
        {"rotate towards partway", RotateTowards(a, b, 30.0f), Euler(0, 30, 0)},
        {"rotate towards arrives", RotateTowards(a, b, 100.0f), b},
        {"inverse", Euler(10, 20, 30) * Inverse(Euler(10, 20, 30)), kIdentity},
        {"angle axis", AngleAxis(90.0f, {0, 5, 0}), b},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(glm::length(c.actual), 1.0f, 1e-5f) << c.name;
        EXPECT_TRUE(SameRotation(c.actual, c.expected, 1e-3f)) << c.name;
    }
}

TEST(Rotation, AngleIsPreciseAndIgnoresSign) {
    struct Case {
        glm::quat a, b;
        float degrees;
    };
    // For 0.01 degrees the cosine of the half angle differs from 1 by about 4e-9, less than a
    // float can hold, so an angle taken from acos of the dot product would be lost. Turning from
    // 350 to 10 must measure 20, not 340.
    const Case cases[] = {
        {kIdentity, Euler(0, 90, 0), 90.0f},
        {Euler(0, 90, 0), -Euler(0, 90, 0), 0.0f},
        {Euler(10, 20, 30), Euler(10, 20, 30) * AngleAxis(0.01f, {1, 1, 0}), 0.01f},
        {kIdentity, Euler(180, 0, 0), 180.0f},
        {Euler(0, 350, 0), Euler(0, 10, 0), 20.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-4f) << c.a << " " << c.b;
    }
}

}  // namespace
}  // namespace engine
