#pragma once
// A door of a stage; the builder registers it with its stage and level and
// gives its renderers the level's material.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class StageTemp;

class DoorTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    std::vector<engine::Renderer*> myRenderers;
};

}  // namespace game
