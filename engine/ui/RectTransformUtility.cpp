#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec2& localOut) {
    const glm::mat4& m = rect.localToWorld();
    const glm::vec3 origin(m[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
    // The screen looks along z: intersect the line through the point with the rectangle's plane.
    if (std::abs(normal.z) < 1e-6f) return false;
    const float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const glm::vec4 local = glm::inverse(m) * glm::vec4(screenPoint, z, 1.f);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localOut = glm::vec2(local);
    return true;
}

}  // namespace engine
