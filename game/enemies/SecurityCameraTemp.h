#pragma once
// A security camera of a stage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class StageTemp;

class SecurityCameraTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    std::vector<engine::Renderer*> myRenderers;
};

}  // namespace game
