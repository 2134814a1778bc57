/*
 * Breaks a wall when it is struck, whatever the damage: OnHit asks for a breakable object and at
 * least one debris entry, while DestroyWall skips missing parts and uses isDestroyed to run once.
 */
#include "game/enemies/WallTemp.h"

#include "engine/core/GameObject.h"
#include "game/enemies/DestroyedParticles.h"
#include "game/services/SoundManager.h"

namespace game {

void WallTemp::OnHit(engine::Collider&, engine::GameObject*, float) {
    if (destroyAbleObject && !destroyedParticles.empty()) DestroyWall();
}

void WallTemp::DestroyWall() {
    if (isDestroyed) return;
    if (destroyAbleObject) destroyAbleObject->SetActive(false);
    for (DestroyedParticles* piece : destroyedParticles)
        if (piece) piece->gameObject().SetActive(true);
    if (HaveGlass && !glassBreakSFX.empty())
        if (SoundManager* sound = SoundManager::Instance) sound->PlaySFX(&glassBreakSFX, "", 0.2f);
    isDestroyed = true;
}

}  // namespace game
