#include "engine/math/Rotation.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    // -1e-9 wraps to 359.999..., which rounds to 360 in float.
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

glm::quat Euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

glm::quat Euler(glm::vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

glm::vec3 EulerAngles(const glm::quat& q) {
    double w = q.w, x = q.x, y = q.y, z = q.z;
    const double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(norm > 0.0) || !std::isfinite(norm)) return glm::vec3(0.0f);
    w /= norm;
    x /= norm;
    y /= norm;
    z /= norm;

    // Elements of M = Ry(b) * Rx(a) * Rz(c) (row, column) that the solve needs:
    // m12 = -sin a, m10 = cos a sin c, m11 = cos a cos c.
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m01 = 2.0 * (x * y - w * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);

    const double sinA = -m12;
    const double cosA = std::hypot(m10, m11);
    const double a = std::atan2(sinA, cosA);
    // At the pole m10 and m11 are noise: fix c = 0 and let b carry the rotation.
    const double c = cosA > 1e-7 ? std::atan2(m10, m11) : 0.0;

    // b is read from Ry(b) = M * Rz(c)^T * Rx(a)^T rather than from m02/m22,
    // which vanish near the pole; this stays exact whatever c was chosen.
    const double sa = std::sin(a), ca = std::cos(a);
    const double sc = std::sin(c), cc = std::cos(c);
    const double b = std::atan2((m00 * sc + m01 * cc) * sa + m02 * ca, m00 * cc - m01 * sc);

    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return glm::vec3(WrapDegrees(a * kToDegrees), WrapDegrees(b * kToDegrees),
                     WrapDegrees(c * kToDegrees));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return kIdentity;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float forwardLength = glm::length(forward);
    if (!(forwardLength > 1e-6f)) return kIdentity;
    const glm::vec3 f = forward / forwardLength;

    const float upLength = glm::length(up);
    const glm::vec3 right = upLength > 1e-6f ? glm::cross(up / upLength, f) : glm::vec3(0.0f);
    const float rightLength = glm::length(right);
    if (rightLength < 1e-5f) return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), f);

    const glm::vec3 r = right / rightLength;
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // Nearly equal: sin(theta) is too small to divide by, and lerp is as good.
    if (cosTheta > 0.9999f) return glm::normalize(a + (b - a) * t);

    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return glm::normalize(a * wa + b * wb);
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

float Angle(glm::quat a, glm::quat b) {
    // atan2 on the relative rotation keeps small angles precise, where
    // acos(dot) would round them to zero.
    const glm::quat d = glm::conjugate(a) * b;
    const float s = glm::length(glm::vec3(d.x, d.y, d.z));
    return glm::degrees(2.0f * std::atan2(s, std::fabs(d.w)));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle <= maxDegreesDelta) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    // In double: near-opposite directions make 1 + dot cancel badly in float.
    const glm::dvec3 f(from), t(to);
    const double fl = glm::length(f), tl = glm::length(t);
    if (!(fl > 0.0) || !(tl > 0.0)) return kIdentity;
    const glm::dvec3 a = f / fl, b = t / tl;
    const double d = glm::dot(a, b);

    if (d < -1.0 + 1e-12) {
        glm::dvec3 axis = glm::cross(glm::dvec3(1.0, 0.0, 0.0), a);
        if (glm::dot(axis, axis) < 1e-6) axis = glm::cross(glm::dvec3(0.0, 1.0, 0.0), a);
        axis = glm::normalize(axis);
        return glm::quat(0.0f, static_cast<float>(axis.x), static_cast<float>(axis.y),
                         static_cast<float>(axis.z));
    }
    const glm::dvec3 c = glm::cross(a, b);
    return glm::quat(glm::normalize(glm::dquat(1.0 + d, c.x, c.y, c.z)));
}

glm::quat Inverse(glm::quat q) { return glm::inverse(q); }

}  // namespace engine
