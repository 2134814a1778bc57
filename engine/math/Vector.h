#pragma once

// Vector helpers in degrees, robust to zero-length input (they return zero or
// leave the input alone instead of producing NaN).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

float Magnitude(glm::vec3 v);
float SqrMagnitude(glm::vec3 v);
float Distance(glm::vec3 a, glm::vec3 b);

// Unit vector along v, or zero when |v| <= 1e-5.
glm::vec3 Normalized(glm::vec3 v);

// Unsigned angle between the directions, in [0, 180]; 0 if either is zero.
float Angle(glm::vec3 from, glm::vec3 to);
// Angle(from, to), signed so that AngleAxis(result, axis) turns from toward to
// (SignedAngle(+Z, +X, +Y) is +90). Zero counts as positive.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

// Steps toward target by at most maxDelta, never past it.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

// Vector form of the scalar SmoothDamp (Mathf.h): maxSpeed caps the length
// of the velocity, and the output never passes the target.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);

// v with its component along normal removed; v itself if normal is zero.
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 normal);
// Component of v along onNormal (any length); zero if onNormal is zero.
glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal);

// v shortened to maxLength if longer.
glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);

// t clamped to [0, 1].
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
// Turns the direction of a toward b while the length goes linearly from |a|
// to |b|; t clamped to [0, 1]. Opposite directions turn about an arbitrary
// perpendicular axis.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t);

// v mirrored off the plane with unit normal n.
glm::vec3 Reflect(glm::vec3 v, glm::vec3 n);

// 2D forms, for screen and joystick work.
float Magnitude(glm::vec2 v);
float SqrMagnitude(glm::vec2 v);
float Distance(glm::vec2 a, glm::vec2 b);
glm::vec2 Normalized(glm::vec2 v);
glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDelta);
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);

}  // namespace engine
