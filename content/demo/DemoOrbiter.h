#pragma once
// Moves its object round a horizontal circle about `centre`, at a height that
// bobs a little, so trails and particles have somewhere to go.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace content {

class DemoOrbiter : public engine::Component {
public:
    glm::vec3 centre{0.f, 1.5f, 0.f};
    float radius = 4.f;
    float turnsPerSecond = 0.25f;
    float phase = 0.f;

    void Update() override;
};

}  // namespace content
