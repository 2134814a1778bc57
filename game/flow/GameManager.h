#pragma once
// The game state (lobby or match), the persisted player record and the coins
// collected in the running match. One per scene; the scene reload after each
// match creates a fresh one, which reads the record again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flow/PlayerData.h"

namespace game {

class GameManager : public engine::Component {
public:
    enum class GameState : int32_t { lobby = 0, game = 1 };

    // Set when a GameManager is created; a later one replaces it.
    static inline GameManager* Instance = nullptr;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    engine::Event<GameState> OnGameStateChanged;
    engine::Event<> OnGameDataChanged;

    PlayerData playerData;
    int32_t collected_Coins = 0;

    // Reads "gameData"; a text that yields no record keeps the current one.
    void LoadGameData();
    // Writes the record under "gameData" and saves the store to disk.
    void SaveGameData();
    void HandleGameDataChanged() { SaveGameData(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    GameState _gameState = GameState::lobby;
    engine::Event<>::Id saveListener_ = 0;
};

}  // namespace game
