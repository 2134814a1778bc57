#pragma once
// An alarm lamp of a stage, lit while the level's alarm is on.
#include "engine/core/Component.h"

namespace game {

class StageTemp;

class AlarmTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
};

}  // namespace game
