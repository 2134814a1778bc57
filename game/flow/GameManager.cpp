#include "game/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/SettingsStore.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/MissionsManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/PlayerDataJson.h"
#include "game/levels/LevelsManager.h"
#include "game/services/AdsManager.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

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

void GameManager::OnEnable() {
    // The level is built behind the loading screen; a failure reaches the
    // task's handler, which logs it.
    startUp_ = StartUp();
}

engine::Task<void> GameManager::StartUp() {
    if (MainThreadManager::Instance)
        co_await MainThreadManager::Instance->TaskRunner(InitializeGame());
    else
        co_await InitializeGame();
}

engine::Task<void> GameManager::InitializeGame() {
    // Runs to its end at once: the returned task is already complete (or failed).
    try {
        if (gameState() != GameState::lobby) SetGameState(GameState::lobby);
        if (LevelsManager::Instance)
            LevelsManager::Instance->LoadLevel(playLevelOverride >= 0 ? playLevelOverride : playerData.Level());
    } catch (...) {
        engine::Log::Exception("GameManager > InitializeGame", std::current_exception());
        throw;
    }
    co_return;
}

void GameManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    cameraManager = CameraManager::Instance;
    soundManager = SoundManager::Instance;
    levelsManager = LevelsManager::Instance;
    achievementsManager = AchievementsManager::Instance;
    missionsManager = MissionsManager::Instance;
    uIManager = UIManager::Instance;
    // Saves the record (the default one on a first launch) and refreshes the displays.
    OnGameDataChanged.Invoke();
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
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
