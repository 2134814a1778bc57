#include "game/flow/GameManager.h"

#include "engine/core/Time.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/PlayerDataJson.h"

namespace game {

namespace {
constexpr const char* kGameDataKey = "gameData";
}

void PlayerData::update_event() const {
    GameManager* manager = GameManager::Instance;
    if (manager && manager->OnGameDataChanged.HasListeners()) manager->OnGameDataChanged.Invoke();
}

void GameManager::SetGameState(GameState state) {
    if (_gameState == state) return;
    _gameState = state;
    OnGameStateChanged.Invoke(state);
}

void GameManager::LoadGameData() {
    std::string text = engine::SettingsStore::Instance().GetString(kGameDataKey, "");
    if (auto record = engine::FromJson<PlayerData>(text)) playerData = *record;
}

void GameManager::SaveGameData() {
    std::string text = engine::ToJson(playerData);
    if (text.empty()) return;
    auto& store = engine::SettingsStore::Instance();
    store.SetString(kGameDataKey, text);
    store.Save();
}

void GameManager::Awake() {
    engine::Time::SetTimeScale(1.f);
    Instance = this;
    LoadGameData();
    saveListener_ = OnGameDataChanged.Add([this] { HandleGameDataChanged(); });
}

void GameManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    // Saves the record (the default one on a first launch) and refreshes the displays.
    OnGameDataChanged.Invoke();
}

void GameManager::OnDestroy() {
    OnGameDataChanged.Remove(saveListener_);
    if (Instance == this) Instance = nullptr;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) playerData.SetLastTimeAppClosed(engine::NowText());
}

void GameManager::OnApplicationQuit() { playerData.SetLastTimeAppClosed(engine::NowText()); }

}  // namespace game
