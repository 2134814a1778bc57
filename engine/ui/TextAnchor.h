#pragma once
// Where content sits inside a rectangle: text alignment, layout child alignment.
#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions from the left (x) and from the top (y): 0, 0.5 or 1.
inline glm::vec2 AnchorFractions(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
