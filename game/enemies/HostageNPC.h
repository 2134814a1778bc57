#pragma once
// A hostage waiting in its cage in a stage.
#include "engine/core/Component.h"

namespace game {

class StageTemp;

class HostageNPC : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    bool isFree = false;
    bool isAlive = true;
};

}  // namespace game
