#pragma once
// Conversions between screen points (pixels, origin bottom-left) and the
// local space of interface rectangles.
#include <glm/glm.hpp>

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point, in the
    // rectangle's local units (relative to its pivot). False, leaving
    // `localOut` unchanged, when the rectangle is seen edge-on or has a zero
    // scale.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localOut);
};

}  // namespace engine
