#pragma once
// The game state (lobby or match), the persisted player record and the coins
// collected in the running match. One per scene; the scene reload after each
// match creates a fresh one, which reads the record again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/flow/PlayerData.h"

namespace game {

class CameraManager;
class SoundManager;
class LevelsManager;
class AchievementsManager;
class MissionsManager;
class UIManager;

class GameManager : public engine::Component {
public:
    enum class GameState : int32_t { lobby = 0, game = 1 };

    // Set when a GameManager is created; a later one replaces it.
    static inline GameManager* Instance = nullptr;

    // Fetched from their Instance on the first frame.
    CameraManager* cameraManager = nullptr;
    SoundManager* soundManager = nullptr;
    LevelsManager* levelsManager = nullptr;
    AchievementsManager* achievementsManager = nullptr;
    MissionsManager* missionsManager = nullptr;
    UIManager* uIManager = nullptr;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    engine::Event<GameState> OnGameStateChanged;
    engine::Event<> OnGameDataChanged;

    PlayerData playerData;
    int32_t collected_Coins = 0;
    // When 0 or more, the level built in place of the player's (a program
    // option for testing levels); the player record is left as it is.
    int32_t playLevelOverride = -1;

    // Reads "gameData"; a text that yields no record keeps the current one.
    void LoadGameData();
    // Writes the record under "gameData" and saves the store to disk.
    void SaveGameData();
    void HandleGameDataChanged() { SaveGameData(); }
    // Returns to the lobby and builds the player's level; returns a completed task.
    engine::Task<void> InitializeGame();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    GameState _gameState = GameState::lobby;
    engine::Task<void> StartUp();
    engine::Task<void> startUp_;
    engine::Event<>::Id saveListener_ = 0;

};

}  // namespace game
