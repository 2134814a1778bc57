#pragma once

// Quaternion helpers in the engine's conventions: Y up, +Z forward, +X right,
// angles in degrees. Euler angles are applied Z, then X, then Y, so rotating
// +Z by Euler(0, 90, 0) gives +X and by Euler(90, 0, 0) gives -Y.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// qY * qX * qZ.
glm::quat Euler(float x, float y, float z);
glm::quat Euler(glm::vec3 degrees);

// Angles with Euler(EulerAngles(q)) == q (as a rotation), each in [0, 360);
// x comes from [-90, 90], so it lies in [0, 90] or [270, 360). At x = +-90
// only y - z (or y + z) is defined: z is then 0.
glm::vec3 EulerAngles(const glm::quat& q);

// Rotation by degrees about axis (any length); identity for a zero axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// Turns +Z onto forward and +Y as close to up as possible. Zero forward gives
// identity; forward parallel to up gives the shortest turn of +Z onto forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

// Spherical interpolation the short way round; t clamped to [0, 1].
glm::quat Slerp(glm::quat a, glm::quat b, float t);
// Like Slerp with any t: outside [0, 1] it keeps turning along the same arc.
glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
// Normalised linear interpolation the short way round; t clamped to [0, 1].
glm::quat Lerp(glm::quat a, glm::quat b, float t);

// Angle in degrees, in [0, 180], of the rotation taking a to b.
float Angle(glm::quat a, glm::quat b);

// Turns from toward to by at most maxDegreesDelta, returning to once within reach.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);

// Shortest rotation turning direction from onto direction to (any lengths);
// identity if either is zero. Opposite directions turn half round a
// perpendicular axis.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

glm::quat Inverse(glm::quat q);

}  // namespace engine
