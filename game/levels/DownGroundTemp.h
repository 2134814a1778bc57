#pragma once
// The ground body under a stage; the builder gives its renderer the level's material.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class DownGroundTemp : public engine::Component {
public:
    engine::Renderer* myRenderer = nullptr;
    engine::Component* boxVolume = nullptr;  // its box collider
};

}  // namespace game
