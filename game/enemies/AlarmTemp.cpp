/*
 * Plays the clip of the new state and sets active, even with no animation assigned.
 */
#include "game/enemies/AlarmTemp.h"

#include "engine/ui/Animation.h"

namespace game {

void AlarmTemp::Active() {
    if (Alarm_Anim) Alarm_Anim->Play("Alarm_Active_Loop");
    active = true;
}

void AlarmTemp::DisActive() {
    if (Alarm_Anim) Alarm_Anim->Play("Alarm_DisActive");
    active = false;
}

}  // namespace game
