/*
 * Bounds a sprite by a box with the same reach on each axis, whichever way it faces.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const glm::vec3 scale = transform().lossyScale();
    // Size 1 x 3 at a largest scale of 2 gives 0.5 * 2 * 3 = 3.
    const float reach = 0.5f * std::max({scale.x, scale.y, scale.z}) * std::max(size.x, size.y);
    return Bounds{transform().position(), glm::vec3(reach)};
}

}  // namespace engine
