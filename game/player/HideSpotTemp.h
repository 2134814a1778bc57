#pragma once
// A hiding spot of a stage.
#include "engine/core/Component.h"

namespace game {

class StageTemp;

class HideSpotTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
};

}  // namespace game
