/*
 * Ends a stage: Update scans the enemies each frame and, once none is left alive, starts the
 * player's next-stage sequence and sets playerPassStage, which stops further checks.
 */
#include "game/levels/StageTemp.h"

#include "game/enemies/EnemyCreature.h"
#include "game/player/Player.h"

namespace game {

bool StageTemp::IsPlayerFinishedTheStage() const {
    // Null entries are passed over, so they count as dead.
    for (const EnemyCreature* enemy : enemiesCreatureInGame)
        if (enemy && !enemy->isDead) return false;
    return true;
}

void StageTemp::GoToNextStage() {
    if (Player* player = Player::Instance) player->StartSequence(player->GoToNextStage(0.f));
}

void StageTemp::Update() {
    if (playerPassStage || !IsPlayerFinishedTheStage()) return;
    GoToNextStage();
    playerPassStage = true;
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
