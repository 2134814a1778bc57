#pragma once
// Turns its object about the world Y axis, swinging back and forth by
// `sweep` degrees either side of where it started (0 turns all the way round).
#include "engine/core/Component.h"

namespace content {

class DemoSpinner : public engine::Component {
public:
    float degreesPerSecond = 45.f;
    float sweep = 0.f;

    void Start() override;
    void Update() override;

private:
    float startYaw_ = 0.f;
};

}  // namespace content
