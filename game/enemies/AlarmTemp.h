#pragma once
// An alarm lamp of a stage, lit while the level's alarm is on. The running
// level calls Active and DisActive when its alarm turns on and off.
#include "engine/core/Component.h"

namespace engine {
class Animation;
}

namespace game {

class StageTemp;

class AlarmTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    bool active = false;
    engine::Animation* Alarm_Anim = nullptr;  // authored: clips "Alarm_Active_Loop", "Alarm_DisActive"

    void Active();
    void DisActive();
};

}  // namespace game
