/*
 * Ties a match together: it loads the player record, has the level built, starts play and handles
 * the win, the loss and the scene reload. PlayerData::update_event raises OnGameDataChanged, and
 * the listener added in Awake writes the record to the store. The player's win and lose events
 * arrive through listeners added in Start. A win first reports progress and then changes the
 * record in a timed sequence. EndGame reloads the scene, which destroys this manager, so code that
 * runs after that must not use its members.
 */
#include "game/flow/GameManager.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredRecord.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/MissionsManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/PlayerDataJson.h"
#include "game/flow/SceneManager.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/player/Player.h"
#include "game/services/AdsManager.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kGameDataKey = "gameData";
}

// Does nothing without a manager or before Awake has added the save listener, so a record can
// change at that stage without being written.
void PlayerData::update_event() const {
    GameManager* manager = GameManager::Instance;
    if (manager && manager->OnGameDataChanged.HasListeners()) manager->OnGameDataChanged.Invoke();
}

void GameManager::SetGameState(GameState state) {
    // Listeners hear of real changes only; setting the current state again is silent.
    if (_gameState == state) return;
    _gameState = state;
    OnGameStateChanged.Invoke(state);
}

void GameManager::LoadGameData() {
    // Member by member: what does not read keeps its value, and damaged text
    // is kept aside in the store, never lost by the save of the first frame.
    engine::LoadStoredRecord(kGameDataKey, playerData);
}

void GameManager::SaveGameData() {
    if (playLevelOverride >= 0) return;
    std::string text = engine::ToJson(playerData);
    // An empty text would replace the stored record with nothing, so the old one is left in place.
    if (text.empty()) return;
    auto& store = engine::SettingsStore::Instance();
    store.SetString(kGameDataKey, text);
    // The order of the conditions matters: the notice is taken only after a failed save and when
    // there is an interface to show it.
    if (!store.Save() && UIManager::Instance && store.TakeSaveProblemNotice())
        UIManager::Instance->SaveProblem_Message(store.saveProblem());
}

void GameManager::Awake() {
    engine::Time::SetTimeScale(1.f);
    engine::Time::SetPaused(false);
    Instance = this;
    LoadGameData();
    // Added after the load, so nothing raised while the record is being read can write a half-read
    // one back to the store.
    saveListener_ = OnGameDataChanged.Add([this] { HandleGameDataChanged(); });
}

void GameManager::OnEnable() {
    // The level is built behind the loading screen; a failure reaches the
    // task's handler, which logs it.
    startUp_ = StartUp();
}

// TaskRunner counts the work as a running task, which is what takes the loading screen down once
// the level is built. Without a MainThreadManager the same work runs with no screen.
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
    // The body awaits nothing; this statement is what makes it a coroutine, so an exception thrown
    // above is kept in the returned task instead of reaching the caller directly.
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
    if (Player* player = Player::Instance) {
        // Kept so that OnDestroy removes the listeners from this same player, and only if it still
        // exists by then. Both listeners capture this manager and must not outlive it.
        player_ = player;
        winListener_ = player->OnPlayerWin.Add([this](bool value) { OnPlayerWin(value); });
        loseListener_ = player->OnPlayerLose.Add([this](bool value) { OnPlayerLose(value); });
    }
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
}

void GameManager::OnDestroy() {
    OnGameDataChanged.Remove(saveListener_);
    if (Player* player = player_.get()) {
        player->OnPlayerWin.Remove(winListener_);
        player->OnPlayerLose.Remove(loseListener_);
    }
    // When a later manager has already taken over Instance, both it and the pause state it may
    // have set are left alone.
    if (Instance == this) {
        Instance = nullptr;
        engine::Time::SetPaused(false);
    }
}

// Each reason is one bit, so they can overlap. A question (1) followed by a move to the background
// (2) gives 3; coming back clears 2 and leaves 1, so time still stands until the question is
// closed too. Setting or clearing a reason twice changes nothing.
void GameManager::SetMatchPaused(PauseReason reason, bool paused) {
    const auto bit = static_cast<uint8_t>(reason);
    pauseReasons_ = paused ? static_cast<uint8_t>(pauseReasons_ | bit) : static_cast<uint8_t>(pauseReasons_ & ~bit);
    engine::Time::SetPaused(pauseReasons_ != 0);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Saves the record when the text changed; then whatever else is
        // pending, since the app may be closed while in the background.
        playerData.SetLastTimeAppClosed(engine::NowText());
        engine::SettingsStore::Instance().Save();
    }
    SetMatchPaused(PauseReason::background, paused);
}

void GameManager::OnApplicationQuit() { playerData.SetLastTimeAppClosed(engine::NowText()); }

void GameManager::StartGame() {
    try {
        if (gameState() != GameState::game) SetGameState(GameState::game);
        LevelsManager* levels = LevelsManager::Instance;
        // Without a level or its data the music is skipped, but the in-match screen still opens.
        if (SoundManager::Instance && levels && levels->currentLevelData)
            SoundManager::Instance->PlayMusic(engine::AudioClips::Get(levels->currentLevelData->levelMusic), true);
        if (UIManager* ui = UIManager::Instance) ui->OpenMenuUI(ui->GameUI);
    } catch (...) {
        engine::Log::Exception("GameManager > StartGame", std::current_exception());
        throw;
    }
}

void GameManager::OnPlayerWin(bool _value) {
    if (_value) PlayerWin();
}

void GameManager::OnPlayerLose(bool _value) {
    if (_value) PlayerLose();
}

void GameManager::FadeOutMusic() {
    SoundManager* sound = SoundManager::Instance;
    // The fade runs as a sequence of the sound manager, so it does not depend on this manager's
    // own sequences.
    if (sound && sound->musicSource) sound->StartSequence(sound->FadeOutAndStop(sound->musicSource, 0.1f));
}

// Reads the results from the level while it still exists. Without a level no progress is reported,
// but the win sequence below still starts.
void GameManager::PlayerWin() {
    FadeOutMusic();
    LevelTemp* level = LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr;
    if (level) {
        level->gameEnd = LevelTemp::GameEnd::PlayerWin;
        int32_t freeHostages = 0, exploded = 0, brokenGlass = 0, enemyCoins = 0;
        // Each condition adds 0 or 1, so these sums count the objects that meet it.
        for (const HostageNPC* h : level->hostagesInGame) freeHostages += h->isFree && h->isAlive;
        for (const ExploadingTemp* e : level->exploadObjectsInGame) exploded += e->isExploaded;
        for (const WallTemp* w : level->wallsInGame) brokenGlass += w->HaveGlass && w->isDestroyed;
        // The sum stops at the integer limit instead of overflowing, which would be undefined
        // behaviour for a signed type.
        for (const EnemyCreature* e : level->enemyCreaturesInGame) enemyCoins = engine::AddSaturated(enemyCoins, e->coinsCount);
        const auto doors = static_cast<int32_t>(level->doorsInGame.size());
        const auto enemies = static_cast<int32_t>(level->enemyCreaturesInGame.size());
        if (MissionsManager* missions = MissionsManager::Instance) {
            // Mission 1 gets one less than the number of doors, while the achievement below gets
            // them all: with 5 doors they receive 4 and 5.
            missions->UpdateProgress(1, doors - 1);
            missions->UpdateProgress(2, freeHostages);
            missions->UpdateProgress(3, exploded);
            missions->UpdateProgress(4, brokenGlass);
            // Counts only for a win without a revive; a missing Player is treated as not revived.
            if (!(Player::Instance && Player::Instance->GotRevive)) missions->UpdateProgress(5, 1);
            missions->UpdateProgress(6, 1);
            missions->UpdateProgress(7, enemies);
            missions->UpdateProgress(8, enemyCoins);
        }
        if (AchievementsManager* achievements = AchievementsManager::Instance) {
            achievements->UpdateProgress("kill-300-enemy", enemies);
            achievements->UpdateProgress("open-250-door", doors);
            achievements->UpdateProgress("win-35-match", 1);
            achievements->UpdateProgress("collect-2000-goldbar", enemyCoins);
        }
    }
    StartSequence(HandlePlayerWin());
}

// The managers are fetched again after the waits instead of being carried across them, since the
// scene may change in between.
engine::Sequence GameManager::HandlePlayerWin() {
    co_await engine::Wait(0.5f);
    if (CameraManager::Instance && CameraManager::Instance->win_effect) CameraManager::Instance->win_effect->Play();
    if (Player::Instance && Player::Instance->sfx_PlayerWin && SoundManager::Instance)
        SoundManager::Instance->PlaySFX(Player::Instance->sfx_PlayerWin);
    co_await engine::Wait(0.3f);
    UIManager* ui = UIManager::Instance;
    if (ui && ui->coin_WinUI_Text) ui->coin_WinUI_Text->SetText("<sprite name=gold> " + std::to_string(collected_Coins));
    LevelTemp* level = LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr;
    // The last level is not raised, so a player who wins it stays on it.
    if (level && !level->lastLevel) playerData.SetLevel(engine::AddSaturated(playerData.Level(), 1));
    // A match without coins skips the setter. Otherwise 120 stored and 15 collected give 135, held
    // at the integer limit.
    if (collected_Coins != 0) playerData.SetCoin(engine::AddSaturated(playerData.Coin(), collected_Coins));
    if (ui) ui->StartSequence(ui->PlayerWinUI());
}

void GameManager::PlayerLose() {
    FadeOutMusic();
    if (UIManager* ui = UIManager::Instance) ui->StartSequence(ui->PlayerLoseUI());
}

void GameManager::EndGame(float taskDelayInSec) { endGame_ = RunEndGame(taskDelayInSec); }

// The music starts to fade before the first await, so it does not wait for the delay. After the
// await the handler uses no members, because the reload may have destroyed this manager.
engine::Task<void> GameManager::RunEndGame(float taskDelayInSec) {
    FadeOutMusic();
    try {
        co_await HandleEndGame(taskDelayInSec);
    } catch (...) {
        engine::Log::Exception("GameManager > EndGame", std::current_exception());
        throw;
    }
}

engine::Task<void> GameManager::HandleEndGame(float taskDelayInSec) {
    // Nothing here touches this manager after the first await: the reload destroys it.
    try {
        const float milliseconds = taskDelayInSec * 1000.f;
        // The delay is given in whole milliseconds: 1.5 s becomes 1500, and 0.0625 s, which is
        // 62.5 ms, becomes 62.
        co_await engine::Delay(engine::RoundToInt(milliseconds));
        if (!SceneManager::Instance) throw std::runtime_error("GameManager > HandleEndGame > no SceneManager");
        if (MainThreadManager::Instance)
            co_await MainThreadManager::Instance->TaskRunner(SceneManager::Instance->Reload_Current_Scene_Async());
        else
            co_await SceneManager::Instance->Reload_Current_Scene_Async();
    } catch (...) {
        engine::Log::Exception("GameManager > HandleEndGame", std::current_exception());
        throw;
    }
}

}  // namespace game
