#pragma once
// An exploding object (barrel) of a stage.
#include "engine/core/Component.h"

namespace game {

class StageTemp;

class ExploadingTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    bool isExploaded = false;
};

}  // namespace game
