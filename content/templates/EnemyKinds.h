#pragma once
// The enemy kinds: their tuning and look, one table for the whole game.
#include <span>

#include "game/enemies/CreatureCharacter.h"

namespace content {

struct EnemyKind {
    const char* templateName;
    const char* bodyMaterial;
    float bodyHeight;  // taller and wider kinds read as tougher
    float bodyWidth;
    int coinsCount;
    int killReward;
    game::CreatureCharacter character;
};

std::span<const EnemyKind> EnemyKinds();
void RegisterEnemyTemplates();

}  // namespace content
