/*
 * Reports changes of the dead flag and collects the pointers a character works with.
 */
#include "game/enemies/Character.h"

#include "engine/render/Camera.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/MissionsManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelsManager.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

void Character::SetIsDead(bool value) {
    if (_isdead == value) return;
    // Stored before the event, so handlers read the new value, and one that sets the same value
    // again returns at once.
    _isdead = value;
    OnDeadEvent.Invoke();
}

void Character::StartCharacter() {
    // These are copies taken now: a manager without an Instance at this moment stays null here
    // until the next call.
    soundManager = SoundManager::Instance;
    gameManager = GameManager::Instance;
    cameraManager = CameraManager::Instance;
    levelsManager = LevelsManager::Instance;
    shopManager = ShopManager::Instance;
    uIManager = UIManager::Instance;
    missionsManager = MissionsManager::Instance;
    achievementsManager = AchievementsManager::Instance;
    mainCamera = engine::Camera::main();
}

}  // namespace game
