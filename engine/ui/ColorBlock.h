#pragma once
// The tints a selectable widget gives its target graphic by state.
#include <glm/glm.hpp>

namespace engine {

struct ColorBlock {
    glm::vec4 normalColor{1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
