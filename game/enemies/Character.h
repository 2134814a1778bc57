#pragma once
// Base of the player: the managers it talks to and a dead flag with its event.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace game {

class GameManager;
class CameraManager;
class SoundManager;
class ShopManager;
class LevelsManager;
class UIManager;
class MissionsManager;
class AchievementsManager;

class Character : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    CameraManager* cameraManager = nullptr;
    SoundManager* soundManager = nullptr;
    ShopManager* shopManager = nullptr;
    LevelsManager* levelsManager = nullptr;
    UIManager* uIManager = nullptr;
    MissionsManager* missionsManager = nullptr;
    AchievementsManager* achievementsManager = nullptr;
    engine::Camera* mainCamera = nullptr;
    std::shared_ptr<engine::AudioClip> sfx_PlayerWin;

    // Raised whenever isDead changes.
    engine::Event<> OnDeadEvent;

    bool isDead() const { return _isdead; }
    void SetIsDead(bool value);

    // Takes the managers from their Instance and the main camera.
    void StartCharacter();

private:
    bool _isdead = false;
};

}  // namespace game
