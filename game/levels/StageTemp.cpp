#include "game/levels/StageTemp.h"

#include "game/enemies/EnemyCreature.h"

namespace game {

bool StageTemp::IsPlayerFinishedTheStage() const {
    for (const EnemyCreature* enemy : enemiesCreatureInGame)
        if (enemy && !enemy->isDead) return false;
    return true;
}

void StageTemp::TurnOffStage() {
    IsActive = false;
    gameObject().SetActive(false);
}

void StageTemp::TurnOnStage() {
    IsActive = true;
    gameObject().SetActive(true);
}

}  // namespace game
