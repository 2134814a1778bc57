#pragma once
// Which hostages enemies and security cameras go after: freed from the cage,
// alive and still running for the door. A caged one sits out of reach and an
// escaped one has left the level.
#include "game/enemies/HostageNPC.h"

namespace game {

inline bool IsHostageTarget(const HostageNPC& hostage) {
    return hostage.isFree && hostage.isAlive && !hostage.isEscaped;
}

}  // namespace game
