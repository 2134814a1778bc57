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
class Player;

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

    // Why the match stands still; it runs again once no reason is left.
    enum class PauseReason : uint8_t { question = 1, background = 2 };

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    engine::Event<GameState> OnGameStateChanged;
    engine::Event<> OnGameDataChanged;

    PlayerData playerData;
    int32_t collected_Coins = 0;
    // When 0 or more, the level built in place of the player's (a program
    // option for testing levels). The stored player record is then never
    // written: a test run plays on a copy in memory, and each reload reads
    // the stored record again.
    int32_t playLevelOverride = -1;

    // Reads "gameData" into the current record, member by member (see
    // engine/storage/StoredRecord.h): what is absent or does not read is kept.
    void LoadGameData();
    // Writes the record under "gameData" and saves the store to disk; does
    // nothing while a chosen level is played (playLevelOverride).
    void SaveGameData();
    void HandleGameDataChanged() { SaveGameData(); }
    // Returns to the lobby and builds the player's level; returns a completed task.
    engine::Task<void> InitializeGame();

    // The match. StartGame: from the lobby into the match, with the level's
    // music and the in-match screen; a failure is logged and rethrown.
    void StartGame();
    // Listeners of the player's events (subscribed on the first frame): true
    // runs the win or the loss; false (a revive) is ignored.
    void OnPlayerWin(bool _value);
    void OnPlayerLose(bool _value);
    // Stops the music, reports the win's mission and achievement progress and
    // starts HandlePlayerWin.
    void PlayerWin();
    // Effects, then the level raised and the coins paid (each saved at once),
    // then the win screen.
    engine::Sequence HandlePlayerWin();
    // Stops the music and starts the lose screen's sequence.
    void PlayerLose();
    // Stops the music and reloads the scene behind the loading screen after
    // the delay (milliseconds rounded half to even). Nobody awaits it; a
    // failure is logged and goes to the task's handler.
    void EndGame(float taskDelayInSec);
    engine::Task<void> HandleEndGame(float taskDelayInSec);

    // Stops or resumes game time (the match: physics, the shot, enemies and
    // timed sequences) for one reason; the interface keeps running.
    void SetMatchPaused(PauseReason reason, bool paused);
    bool IsMatchPaused() const { return pauseReasons_ != 0; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    GameState _gameState = GameState::lobby;
    uint8_t pauseReasons_ = 0;
    engine::Task<void> StartUp();
    engine::Task<void> startUp_;
    engine::Event<>::Id saveListener_ = 0;
    engine::Task<void> RunEndGame(float taskDelayInSec);
    void FadeOutMusic();
    engine::Task<void> endGame_;
    engine::Ref<Player> player_;
    engine::Event<bool>::Id winListener_ = 0;
    engine::Event<bool>::Id loseListener_ = 0;

};

}  // namespace game
