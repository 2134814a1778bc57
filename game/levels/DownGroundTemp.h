#pragma once
// The ground body under a stage; the builder gives its renderer the level's
// material. It hides scenery that would stand on the stage.
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace game {

class DownGroundTemp : public engine::Component {
public:
    engine::Renderer* myRenderer = nullptr;
    engine::BoxCollider* boxVolume = nullptr;

    // Hides the scenery that overlaps the ground body.
    void CheckBackgrounds();
};

}  // namespace game
