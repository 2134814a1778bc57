/*
 * Vector arithmetic for 2D and 3D, where the templates in the unnamed namespace hold the code both
 * sizes share. The functions keep no state of their own; SmoothDamp alone carries some between
 * calls, in the caller's velocity. Lengths are tested before they are divided by, so very short
 * vectors take a separate branch.
 */
#include "engine/math/Vector.h"

#include "engine/math/Mathf.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr float kNormalizeEpsilon = 1e-5f;

template <typename V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : V(0.0f);
}

template <typename V>
V ClampLength(V v, float maxLength) {
    const float sqr = glm::dot(v, v);
    // Comparing squares saves the root for vectors already short enough. A sqr that passes the
    // test is above zero, so the division is defined.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

template <typename V>
V MoveToward(V current, V target, float maxDelta) {
    const V toTarget = target - current;
    const float sqr = glm::dot(toTarget, toTarget);
    // The sqr == 0 test keeps the division below from being 0 / 0, also when maxDelta is negative.
    // With 10 units to go and maxDelta 3, 100 > 9, so the step is 3 units.
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    return current + toTarget / std::sqrt(sqr) * maxDelta;
}

}  // namespace

float Magnitude(glm::vec3 v) { return glm::length(v); }
float SqrMagnitude(glm::vec3 v) { return glm::dot(v, v); }
float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }
glm::vec3 Normalized(glm::vec3 v) { return NormalizedOrZero(v); }

float Angle(glm::vec3 from, glm::vec3 to) {
    // atan2 of |cross| and dot is precise at small angles, where acos is not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // Only the sign of the dot product is used, so axis needs no particular length.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    return MoveToward(current, target, maxDelta);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    // A zero, negative or NaN deltaTime leaves velocity untouched as well.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within (0, 1) for positive x, so a long frame cannot make the
    // motion blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const glm::vec3 originalTarget = target;
    // Caps the distance the spring sees: maxSpeed 10 and smoothTime 0.5 allow 5 units. target then
    // moves nearer to match, which is why originalTarget is kept for the arrival test.
    const glm::vec3 change = ClampLength(current - target, maxSpeed * smoothTime);
    target = current - change;

    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;

    // Reaching or passing the target stops there (see the scalar form).
    if (glm::dot(originalTarget - current, output - originalTarget) >= 0.0f) {
        output = originalTarget;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 normal) {
    const float sqr = glm::dot(normal, normal);
    if (!(sqr > 1e-12f)) return v;
    // Dividing by the squared length lets normal have any length: v (3, 4, 0) and normal (0, 2, 0)
    // give 8 / 4 = 2, leaving (3, 0, 0).
    return v - normal * (glm::dot(v, normal) / sqr);
}

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal) {
    const float sqr = glm::dot(onNormal, onNormal);
    if (!(sqr > 1e-12f)) return glm::vec3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) { return ClampLength(v, maxLength); }

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= kNormalizeEpsilon || lb <= kNormalizeEpsilon) return Lerp(a, b, t);
    const glm::vec3 da = a / la, db = b / lb;
    const float length = la + (lb - la) * t;

    const glm::vec3 cross = glm::cross(da, db);
    const float sinTheta = glm::length(cross);
    const float cosTheta = glm::dot(da, db);
    // Nearly parallel directions have no reliable cross product to use as an axis, and Lerp is
    // accurate there.
    if (sinTheta < 1e-6f && cosTheta > 0.0f) return NormalizedOrZero(Lerp(da, db, t)) * length;

    glm::vec3 axis;
    if (sinTheta >= 1e-6f) {
        axis = cross / sinTheta;
    } else {
        // Opposite directions: X gives a perpendicular axis unless da lies along X, when Y does.
        axis = glm::cross(da, glm::vec3(1.0f, 0.0f, 0.0f));
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(da, glm::vec3(0.0f, 1.0f, 0.0f));
        axis = glm::normalize(axis);
    }
    // Rodrigues' rotation of da about axis, which is perpendicular to it.
    const float phi = std::atan2(sinTheta, cosTheta) * t;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5, phi is 45 degrees and length 3, giving about (2.12,
    // 2.12, 0).
    const glm::vec3 dir = da * std::cos(phi) + glm::cross(axis, da) * std::sin(phi);
    return dir * length;
}

glm::vec3 Reflect(glm::vec3 v, glm::vec3 n) { return v - 2.0f * glm::dot(v, n) * n; }

float Magnitude(glm::vec2 v) { return glm::length(v); }
float SqrMagnitude(glm::vec2 v) { return glm::dot(v, v); }
float Distance(glm::vec2 a, glm::vec2 b) { return glm::length(a - b); }
glm::vec2 Normalized(glm::vec2 v) { return NormalizedOrZero(v); }
glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength) { return ClampLength(v, maxLength); }
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDelta) {
    return MoveToward(current, target, maxDelta);
}
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace engine
