#pragma once
// A wall of a stage: solid ("BlockWall") or with a breakable glass part
// ("Glass"). The generator reads HaveGlass and whether the wall has a camera
// mount; the builder gives its renderer the level's material.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class StageTemp;

class WallTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    engine::Renderer* myRenderer = nullptr;
    engine::GameObject* destroyAbleObject = nullptr;     // the breakable part
    engine::Transform* _securityCameraPlace = nullptr;   // camera mount point, when the wall has one
    bool HaveGlass = false;
    bool isDestroyed = false;
};

}  // namespace game
