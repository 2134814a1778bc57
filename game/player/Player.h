#pragma once
// The player during a match: creates the shot of the selected skin at the
// entry door, follows the stage the shot is in, moves the level on when a
// stage is cleared, opens the doors, and carries the match's win and lose
// flags with their events. One per scene.
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "game/enemies/Character.h"

namespace game {

class DoorTemp;
class StageTemp;
class LevelTemp;
class ShotTemp;
struct ShotData;
struct ShopItemData;
class ShopManager;
class PlayerData;
class JoystickController;

class Player : public Character {
public:
    static inline Player* Instance = nullptr;

    // The door that opens when the current stage is cleared: its last door.
    engine::Ref<DoorTemp> myNextDoor;
    // The first door of the first stage; the shot starts at its placement point.
    engine::Ref<DoorTemp> myEntryDoor;
    // The last door of the last stage; the shot leaves the level through it.
    engine::Ref<DoorTemp> myFinishDoor;
    engine::Ref<StageTemp> myCurrentStage;
    // Raised when the first stage is entered and at each change of stage.
    engine::Event<> OnStageChanged;
    // Null until GenerateShot creates it.
    engine::Ref<ShotTemp> myShot;
    // The shot record of the selected skin, owned by the shop's item list.
    ShotData* myShotData = nullptr;
    // Authored: the on-screen joystick the shot steers with.
    JoystickController* joystickController = nullptr;
    // Set when the dead flag goes back to false; read when the level is won.
    bool GotRevive = false;

    engine::Event<bool> OnPlayerWin;
    engine::Event<bool> OnPlayerLose;

    bool IsPlayerWin() const { return _isPlayerWin; }
    bool IsPlayerLose() const { return _isPlayerLose; }
    // Store the value and raise the event only when it changes.
    void SetIsPlayerWin(bool value);
    void SetIsPlayerLose(bool value);

    // Creates the shot at the first door of the current stage. Does nothing
    // without a current stage, without a shot record for the selected skin,
    // or when a shot exists and forceCreate is false.
    void GenerateShot(bool forceCreate);
    // Hands the shot a two-point path from the aim input; nothing without a shot.
    void SetShot(glm::vec3 start, glm::vec3 end);
    // Moves on from a cleared stage after `delay` seconds: the next stage is
    // switched on and the cleared stage's exit door opens.
    engine::Sequence GoToNextStage(float delay);
    // Makes the stage after `currentIndex` the current one; warns and keeps
    // the current stage when either stage has no doors.
    void TransitionToNextStage(int currentIndex);
    // Enters the first stage: opens the entry pipe, creates the shot and lets
    // it be steered after 1 s.
    engine::Sequence EnterFirstStage();
    void HandleStageChanged();
    void HandleDead();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The level being played, or null when none is built.
    LevelTemp* CurrentLevel() const;
    // The shop item of the selected skin. When the selected id has none, logs
    // a warning and selects the first owned skin that has one, else skin 0.
    static ShopItemData* SelectedSkin(const ShopManager& shop, PlayerData& data);

    bool _isPlayerWin = false;
    bool _isPlayerLose = false;
    // The level whose first stage was entered; see EnterFirstStage.
    engine::Ref<LevelTemp> enteredLevel_;
};

}  // namespace game
