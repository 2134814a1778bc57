/*
 * Checks the vector helpers against results worked out by hand. The first two tests walk tables of
 * inputs and expected values; the third runs a smoother frame by frame and checks its path as well
 * as its end. The axis constants supply the directions used in the tables.
 */
#include "engine/math/Vector.h"

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::VecNear;

const glm::vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

TEST(Vector, AnglesAreInDegreesAndPreciseWhenSmall) {
    // The cosine of this angle rounds to exactly 1 in a float, so an angle taken from the dot
    // product alone would come out as 0 and miss 0.001 by ten times the tolerance.
    const float tiny = 0.001f * Deg2Rad;
    struct Case {
        glm::vec3 from, to, axis;
        float angle, signedAngle;
    };
    // The sign depends on which way the cross product of from and to points along axis: forward to
    // right about up is +90, the reverse is -90. Opposite vectors have a zero cross product and
    // count as +180; a zero vector gives 0.
    const Case cases[] = {
        {kRight, kRight, kUp, 0.0f, 0.0f},
        {kForward, kRight, kUp, 90.0f, 90.0f},
        {kRight, kForward, kUp, 90.0f, -90.0f},
        {kRight, -kRight, kUp, 180.0f, 180.0f},
        {kRight, {1, 1, 0}, kForward, 45.0f, 45.0f},
        {{2, 0, 0}, {0, 0, 5}, -kUp, 90.0f, 90.0f},
        {kRight, {std::cos(tiny), std::sin(tiny), 0}, kForward, 0.001f, 0.001f},
        {glm::vec3(0), kRight, kUp, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f);
        // The signed angle is the turn about axis that carries from onto to.
        if (c.angle > 0.0f && c.angle < 180.0f) {
            // Both sides are normalized because rows such as {2, 0, 0} to {0, 0, 5} differ in
            // length. The range check keeps out the zero-vector row, which no rotation could carry
            // onto its target.
            const glm::vec3 turned = AngleAxis(SignedAngle(c.from, c.to, c.axis), c.axis) * c.from;
            EXPECT_TRUE(VecNear(Normalized(turned), Normalized(c.to), 1e-5f));
        }
    }
}

TEST(Vector, ProjectionsAndLengths) {
    struct Case {
        const char* name;
        glm::vec3 actual, expected;
    };
    const glm::vec3 v(1, 2, 3);
    // The normals of length 2 show that projection divides by the squared length: 4 / 4 * {0, 2,
    // 0}. Slerp turns the direction and blends the length separately, so halfway from length 1 to
    // length 3 is length 2 at 45 degrees.
    const Case cases[] = {
        {"project on plane, long normal", ProjectOnPlane(v, {0, 2, 0}), {1, 0, 3}},
        {"project on plane, zero normal", ProjectOnPlane(v, glm::vec3(0)), v},
        {"project, long normal", Project(v, {0, 2, 0}), {0, 2, 0}},
        {"project, zero normal", Project(v, glm::vec3(0)), glm::vec3(0)},
        {"clamp long", ClampMagnitude({3, 4, 0}, 2.0f), {1.2f, 1.6f, 0}},
        {"clamp short", ClampMagnitude({0.3f, 0.4f, 0}, 2.0f), {0.3f, 0.4f, 0}},
        {"normalized", Normalized({0, 3, 4}), {0, 0.6f, 0.8f}},
        {"normalized tiny", Normalized({1e-7f, 0, 0}), glm::vec3(0)},
        {"reflect", Reflect({1, -1, 0}, kUp), {1, 1, 0}},
        {"move towards step", MoveTowards(glm::vec3(0), {3, 4, 0}, 2.0f), {1.2f, 1.6f, 0}},
        {"move towards arrives", MoveTowards({1, 1, 1}, {1, 2, 1}, 2.0f), {1, 2, 1}},
        {"lerp clamps", Lerp(kRight, kUp, 1.5f), kUp},
        {"slerp turns and scales", Slerp(kRight, 3.0f * kForward, 0.5f), glm::normalize(glm::vec3(1, 0, 1)) * 2.0f},
        {"slerp third", Slerp(kForward, kRight, 1.0f / 3.0f), {0.5f, 0, std::sqrt(3.0f) / 2}},
        {"slerp clamps", Slerp(kRight, 3.0f * kForward, 2.0f), 3.0f * kForward},
        {"slerp from zero", Slerp(glm::vec3(0), 2.0f * kUp, 0.5f), kUp},
    };
    for (const Case& c : cases) EXPECT_TRUE(VecNear(c.actual, c.expected, 1e-5f)) << c.name;

    // Opposite directions leave the plane of the turn open, so only the length and the right angle
    // to the start are fixed.
    const glm::vec3 half = Slerp(kRight, -kRight, 0.5f);
    EXPECT_NEAR(Magnitude(half), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(half, kRight), 0.0f, 1e-5f);

    EXPECT_FLOAT_EQ(Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude({1, 2, 3}), 14.0f);
    EXPECT_FLOAT_EQ(Magnitude(ClampMagnitude(glm::vec2(3, 4), 1.0f)), 1.0f);
}

TEST(Vector, SmoothDampFollowsTheLineAndStopsAtTarget) {
    struct Case {
        glm::vec3 start, target, velocity;
        float maxSpeed, dt;
    };
    const Case cases[] = {
        {glm::vec3(0), {10, -5, 2}, glm::vec3(0), Infinity, 1.0f / 60},
        {glm::vec3(0), {10, 0, 0}, glm::vec3(0), 3.0f, 1.0f / 60},
        {glm::vec3(0), {10, 0, 0}, {100, 0, 0}, Infinity, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "to " << c.target << " from velocity " << c.velocity);
        glm::vec3 x = c.start, velocity = c.velocity;
        const glm::vec3 dir = Normalized(c.target - c.start);
        for (int frame = 0; frame < 2000; ++frame) {
            const glm::vec3 next = SmoothDamp(x, c.target, velocity, 0.3f, c.maxSpeed, c.dt);
            // The dot product is the signed distance beyond the target along the line: negative on
            // the way, positive after an overshoot.
            ASSERT_LE(glm::dot(next - c.target, dir), 1e-5f) << "passed the target at frame " << frame;
            // With an infinite maxSpeed this bound is infinite too; at 3 units per second it is
            // 0.05 per frame.
            ASSERT_LE(Distance(next, x), c.maxSpeed * c.dt * 1.0001f + 1e-6f) << "frame " << frame;
            ASSERT_TRUE(VecNear(ProjectOnPlane(next - c.start, dir), glm::vec3(0), 1e-4f)) << "frame " << frame;
            x = next;
        }
        EXPECT_TRUE(VecNear(x, c.target, 1e-4f));
    }
}

}  // namespace
}  // namespace engine
