#pragma once
// Scrolls a water surface's main texture and makes its shoreline foam
// breathe: the foam threshold "_IntersectionThresholdMax" swings by 0.2
// around WaveValue. Works on the renderer's own material copy.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class ShaderScrollController : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;  // the object's own copy, taken on the first frame
    glm::vec2 scrollSpeed{0.1f, 0.f};            // texture units per second
    glm::vec2 currentOffset{0.f};
    float WaveValue = 0.4f;  // 0 to 2: base of the foam threshold
    float waveSpeed = 1.f;   // 0 to 10: radians per second

    // The foam threshold at a game time.
    float FoamThreshold(float time) const;

    void Start() override;
    void Update() override;
};

}  // namespace game
