/*
 * Runs the player's side of a match: entering the first stage, creating the shot, passing aim
 * paths to it and moving from stage to stage. Update starts EnterFirstStage while the game state
 * is on and no shot exists; GoToNextStage later advances myCurrentStage and opens the cleared
 * stage's door. Both raise OnStageChanged, which HandleStageChanged answers. Both are sequences
 * that wait, so they look up or test their objects again after each wait.
 */
#include "game/player/Player.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/ShotTemp.h"
#include "game/services/CameraManager.h"

namespace game {

using engine::Log;

namespace {

DoorTemp* LastDoor(const StageTemp* stage) {
    return stage && !stage->doorsInGame.empty() ? stage->doorsInGame.back() : nullptr;
}

void AddPlacementPoint(LevelTemp& level, const DoorTemp* door) {
    if (door && door->_PlayerPlacement) level.allWalkablePoints.push_back(door->_PlayerPlacement->position());
}

}  // namespace

void Player::Awake() {
    Instance = this;
    OnStageChanged.Add([this] { HandleStageChanged(); });
    OnDeadEvent.Add([this] { HandleDead(); });
}

void Player::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Player::Start() {
    StartCharacter();
    if (cameraManager) cameraManager->ResetCameraToPlayer();
}

void Player::Update() {
    if (!GameManager::Instance || GameManager::Instance->gameState() != GameManager::GameState::game) return;
    // This repeats on every frame until a shot exists, so EnterFirstStage has to tolerate being
    // started many times for the same level.
    if (!myShot) StartSequence(EnterFirstStage());
}

LevelTemp* Player::CurrentLevel() const {
    return LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr;
}

void Player::SetIsPlayerWin(bool value) {
    if (_isPlayerWin == value) return;
    _isPlayerWin = value;
    OnPlayerWin.Invoke(value);
}

void Player::SetIsPlayerLose(bool value) {
    if (_isPlayerLose == value) return;
    _isPlayerLose = value;
    OnPlayerLose.Invoke(value);
}

// Handles both directions of the event: dead means lose, and an event that arrives while not dead
// counts as a revive and takes the lose flag back.
void Player::HandleDead() {
    if (isDead()) {
        SetIsPlayerLose(true);
    } else {
        GotRevive = true;
        SetIsPlayerLose(false);
    }
}

void Player::HandleStageChanged() {
    LevelTemp* level = CurrentLevel();
    if (!level) return;
    for (StageTemp* stage : level->stagesInGame)
        if (stage && stage->IsActive && stage->downGroundInGame) stage->downGroundInGame->CheckBackgrounds();
}

engine::Sequence Player::EnterFirstStage() {
    LevelTemp* level = CurrentLevel();
    if (!level || level->stagesInGame.empty()) co_return;
    // Doors that are already set are kept; only empty references are filled from the level.
    if (!myEntryDoor) myEntryDoor = level->EntryDoor();
    if (!myFinishDoor) myFinishDoor = level->FinishDoor();

    // While no shot can be made this runs again every frame: the stage is
    // entered (point added, pipe opened, stage change raised) once per level,
    // so a repeat never takes the player back to the first stage.
    const bool firstEntry = !(enteredLevel_ == level);
    if (firstEntry) {
        enteredLevel_ = level;
        AddPlacementPoint(*level, myEntryDoor.get());
        // The current stage has to be set before GenerateShot, which does nothing without one.
        myCurrentStage = level->stagesInGame.front();
        myNextDoor = LastDoor(myCurrentStage.get());
        if (myEntryDoor) myEntryDoor->OpenDoor_pipe();
    }
    if (!myShot) GenerateShot(false);
    // Raised after GenerateShot, so listeners find the new shot if one could be made.
    if (firstEntry) OnStageChanged.Invoke();

    engine::Ref<ShotTemp> shot = myShot;
    if (!shot) co_return;
    shot->CanControl = false;
    co_await engine::Wait(1.f);
    // The shot may be gone after the second's wait, so the reference is tested again before use.
    if (!shot) co_return;
    shot->CanControl = true;
    if (shot->vfx_ShotTrail) shot->vfx_ShotTrail->Play();
}

// The result can still be null when skin 0 has no shop item either. For example, with owned ids 7
// and 3 and a shop that knows only 3, the choice is 3.
ShopItemData* Player::SelectedSkin(const ShopManager& shop, PlayerData& data) {
    if (ShopItemData* item = shop.FindItem(data.SelectedInventoryItem())) return item;
    // An id with no shop item (a damaged or older record) would leave every
    // match without a shot: the first owned skin that exists takes its place,
    // else skin 0, and the record is corrected.
    int32_t fallback = 0;
    const auto& owned = data.InventoryItems();
    if (auto it = std::find_if(owned.begin(), owned.end(), [&](int32_t id) { return shop.FindItem(id) != nullptr; });
        it != owned.end())
        fallback = *it;
    Log::Warning(fmt::format("Player > GenerateShot > no shop item has the selected skin id {}; using skin {}",
                             data.SelectedInventoryItem(), fallback));
    data.SetSelectedInventoryItem(fallback);
    return shop.FindItem(fallback);
}

void Player::GenerateShot(bool forceCreate) {
    if (!myCurrentStage || (myShot && !forceCreate)) return;
    // When the shop gives no item, myShotData keeps its earlier value, and the shot is still made
    // if that is set.
    if (ShopManager* shop = ShopManager::Instance; shop && GameManager::Instance)
        if (ShopItemData* item = SelectedSkin(*shop, GameManager::Instance->playerData)) myShotData = &item->shotData;
    if (!myShotData) return;

    const DoorTemp* door = myCurrentStage->doorsInGame.empty() ? nullptr : myCurrentStage->doorsInGame.front();
    glm::vec3 spawn = door && door->_PlayerPlacement ? door->_PlayerPlacement->position() : transform().position();
    // The height is fixed whatever the door's point has. It equals PathDrawer's default fixedY, so
    // aim points start level with the shot.
    spawn.y = 1.5f;
    engine::GameObject* object =
        engine::Templates::Instantiate(myShotData->shotTempTemplate, spawn, glm::quat(1.f, 0.f, 0.f, 0.f));
    ShotTemp* shot = object ? object->GetComponent<ShotTemp>() : nullptr;
    if (!shot) {
        Log::Error(fmt::format("Player > GenerateShot > the template '{}' has no ShotTemp", myShotData->shotTempTemplate));
        // myShot stays null here, so Update will try again; without this, every failed attempt
        // would leave another object in the scene.
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    shot->Initialize();
    myShot = shot;
}

void Player::SetShot(glm::vec3 start, glm::vec3 end) {
    ShotTemp* shot = myShot.get();
    // A shot that reports OnFinishRun takes no new path from the aim.
    if (!shot || shot->OnFinishRun()) return;
    const std::vector<glm::vec3> path{start, end};
    engine::Transform& t = shot->transform();
    const glm::vec3 direction = path.front() - t.position();
    // PathDrawer takes start from the shot's own x and z, so the direction can be zero, which
    // gives no rotation to look along. Otherwise the shot turns part of the way: 0.2 of it for a
    // 0.02 s frame.
    if (glm::length2(direction) > 1e-10f)
        t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(direction), 10.f * engine::Time::deltaTime()));
    shot->SetShotPath(path, false);
}

engine::Sequence Player::GoToNextStage(float delay) {
    if (!CurrentLevel() || CurrentLevel()->stagesInGame.empty()) {
        Log::Warning("No stages available.");
        co_return;
    }
    if (delay > 0.f) co_await engine::Wait(delay);
    // A stage may be cleared before the match has entered the first one (a
    // stage without enemies is cleared in the lobby): move on once it has.
    co_await engine::WaitUntil([this] { return myCurrentStage || !CurrentLevel(); });

    // Read again because the level may have been replaced or removed during the waits.
    LevelTemp* level = CurrentLevel();
    if (!level || level->stagesInGame.empty()) {
        Log::Warning("No stages available.");
        co_return;
    }
    auto& stages = level->stagesInGame;
    const auto found = std::find(stages.begin(), stages.end(), myCurrentStage.get());
    if (found == stages.end()) {
        Log::Warning("Current stage not found.");
        co_return;
    }
    const int index = static_cast<int>(found - stages.begin());
    // Taken before the transition, which changes myCurrentStage; afterwards this would give the
    // new stage's exit instead of the cleared one's.
    myNextDoor = LastDoor(myCurrentStage.get());
    if (index + 1 < static_cast<int>(stages.size())) TransitionToNextStage(index);

    // Tested after the transition, so it already holds on entering the last stage. With three
    // stages, clearing index 1 makes index 2 current and adds the finish door's point to the
    // walkable ones.
    if (myCurrentStage.get() == stages.back()) {
        AddPlacementPoint(*level, myFinishDoor.get());
        if (myEntryDoor && myFinishDoor &&
            glm::distance(myEntryDoor->transform().position(), myFinishDoor->transform().position()) <= 8.f)
            myEntryDoor->Hide_Shot_Respawner();
    }
    // Opens even if the transition was refused. When the last stage is cleared there is no
    // transition, and this is that stage's own last door.
    if (myNextDoor) myNextDoor->OpenDoor_wall(true);
}

void Player::TransitionToNextStage(int currentIndex) {
    LevelTemp* level = CurrentLevel();
    // The index is checked against the list before use, so an index of the last stage gives a null
    // stage and ends in the warning below.
    const auto next = static_cast<size_t>(currentIndex) + 1;
    StageTemp* stage = level && currentIndex >= 0 && next < level->stagesInGame.size() ? level->stagesInGame[next] : nullptr;
    if (!stage || stage->doorsInGame.empty() || !myCurrentStage || myCurrentStage->doorsInGame.empty()) {
        Log::Warning("Missing doors for stage transition.");
        return;
    }
    // The stage is made current and switched on before the event, because HandleStageChanged skips
    // stages that are not active.
    myCurrentStage = stage;
    stage->TurnOnStage();
    OnStageChanged.Invoke();
}

}  // namespace game
