#pragma once
// A floor tile; the builder gives its renderer the level's material.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class TileTemp : public engine::Component {
public:
    engine::Renderer* myRenderer = nullptr;
};

}  // namespace game
