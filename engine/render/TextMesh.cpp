#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Bounds TextMesh::bounds() const {
    size_t longest = 0, line = 0, lines = 1;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count code points, not bytes
            longest = std::max(longest, ++line);
        }
    }
    const glm::vec3 scale = transform().lossyScale();
    const float s = std::max({scale.x, scale.y, scale.z});
    // Glyphs are at most about one em wide.
    const float reach = s * characterSize * std::max(static_cast<float>(longest), static_cast<float>(lines));
    return Bounds{transform().position(), glm::vec3(reach)};
}

}  // namespace engine
