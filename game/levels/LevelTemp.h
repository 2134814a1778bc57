#pragma once
// The running level: the root object of a built level with the lists of what
// it holds across its stages. On its first frame it fills the coin and enemy
// shot pools; while a match runs it drives the level's alarm (lamps, a
// looping siren with short fades, the alarm effect on screen).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/LevelData.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class StageTemp;
class DoorTemp;
class HostageNPC;
class ExploadingTemp;
class WallTemp;
class EnemyCreature;
class EnemyBoss;
class CameraManager;
class SoundManager;
class ObjectsManager;
class GameManager;
class UIManager;
class MissionsManager;
class AchievementsManager;
class LevelsManager;
class Player;

class LevelTemp : public engine::Component {
public:
    enum class GameEnd : int32_t { None = 0, PlayerWin = 1, PlayerLose = 2 };

    static constexpr float kSirenVolume = 0.19f;
    static constexpr float kSirenFadeIn = 0.1f;
    static constexpr float kSirenFadeOut = 0.2f;

    // Fetched from their Instance on the level's first frame.
    CameraManager* cameraManager = nullptr;
    SoundManager* soundManager = nullptr;
    ObjectsManager* objectsManager = nullptr;
    GameManager* gameManager = nullptr;
    UIManager* uIManager = nullptr;
    MissionsManager* missionsManager = nullptr;
    AchievementsManager* achievementsManager = nullptr;
    LevelsManager* levelsManager = nullptr;

    GameEnd gameEnd = GameEnd::None;
    const LevelData* myLevelData = nullptr;
    bool lastLevel = false;
    int32_t levelId = 0;
    // The siren, added to the level object on its first frame.
    engine::AudioSource* alarmAudioSource = nullptr;
    // The one siren fade under way; empty when none.
    engine::SequenceHandle fadeSequence;
    Player* player = nullptr;
    std::vector<StageTemp*> stagesInGame;
    std::vector<DoorTemp*> doorsInGame;
    std::vector<HostageNPC*> hostagesInGame;
    std::vector<ExploadingTemp*> exploadObjectsInGame;
    std::vector<WallTemp*> wallsInGame;
    // The record's walkable points, copied on the first frame; the player
    // appends door placement points to this copy.
    std::vector<glm::vec3> allWalkablePoints;
    std::vector<EnemyCreature*> enemyCreaturesInGame;
    std::vector<EnemyBoss*> enemyBossesInGame;
    bool alarmActive = false;
    float alarmTimer = 0.f;

    // Switches the alarm on, or restarts its timer when it is on, for
    // `duration` seconds. Ignored once the player has won or lost.
    void TurnAlarmOn(float duration);
    void TurnAlarmOff();
    // Starts the siren's fade in (true) or out and stop (false), replacing
    // the fade under way.
    void SetAlarmState(bool active);

    // The first door of the first stage and the last door of the last stage;
    // null when the level has no stages or the stage no doors.
    DoorTemp* EntryDoor() const;
    DoorTemp* FinishDoor() const;

    void Start() override;
    void Update() override;

private:
    void FillPools();
    bool PlayerHasFinished() const;
    // Lights (or puts out) the lamps of every stage.
    void SwitchLamps(bool on);
    void ShowAlarmEffect(bool show);
    bool SirenPlaying() const;
    // Fades the siren's volume to `target` over `duration`, one step per
    // frame from the frame it starts; stops the siren at the end when asked.
    engine::Sequence FadeSiren(float target, float duration, bool stopAtEnd);

    // Whether the fade under way is the fade-out that stops the siren.
    bool fadingOut_ = false;
};

}  // namespace game
