#pragma once
// The interface as a drawing backend receives it: triangles in screen pixels
// (origin top-left, y down), batched by texture and clip rectangle, in the
// order they must be drawn (back to front).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Texture;

struct UiVertex {
    glm::vec2 position;  // pixels, origin top-left
    glm::vec2 uv;
    glm::vec4 color;     // straight alpha, multiplied with the texture
};

struct UiBatch {
    const Texture* texture = nullptr;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Scissor rectangle in pixels (x, y, width, height), origin top-left; width < 0 means none.
    glm::vec4 clip{0, 0, -1, -1};
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine
