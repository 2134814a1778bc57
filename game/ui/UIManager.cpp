/*
 * Runs the lobby's menu stack, bottom bar, level bar and back key, and picks the frame rate.
 * Screens open through OpenMenuUI, which puts the screen on top of OpenedUI, switches the other
 * menus and then has HandleBottomBar work out the selected button from what is visible. Update
 * handles the back key first and the frame rate last, so the rate follows the stack as this frame
 * left it. The coin counters are not polled: GameManager's data event refreshes them.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/LeaderboardManager.h"
#include "game/economy/MissionsManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelsManager.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"

namespace game {

// HandleBottomBar calls this for all five buttons whenever a screen opens, so the stored state is
// what keeps an unchanged button from playing its clip again.
void UIManager::A_Button::Select(bool select) {
    if (select && !selected) {
        if (selectAnimation) selectAnimation->Play("BottomBarSelected");
        selected = true;
    } else if (!select && selected) {
        if (selectAnimation) selectAnimation->Play("BottomBarNotSelected");
        selected = false;
    }
}

void UIManager::A_Button::SetHasNotify(bool active) {
    if (notify) notify->SetActive(active);
    if (!popingAnimation) return;
    if (active) {
        popingAnimation->Play();
    } else {
        popingAnimation->Stop();
        popingAnimation->Rewind(popingAnimation->defaultClip());
    }
}

// Reads the object's own switch, not its parents', and counts null as hidden, so callers need no
// check of their own.
bool UIManager::Visible(const engine::GameObject* object) { return object && object->activeSelf(); }

void UIManager::Awake() {
    Instance = this;
    if (GameManager::Instance) {
        // Kept as a Ref because the manager may be destroyed first; OnDestroy unsubscribes only if
        // it still exists.
        subscribedTo_ = GameManager::Instance;
        dataListener_ = GameManager::Instance->OnGameDataChanged.Add([this] { HandleGameDataChanged(); });
    }
}

void UIManager::Start() {
    cameraManager = CameraManager::Instance;
    soundManager = SoundManager::Instance;
    levelsManager = LevelsManager::Instance;
    gameManager = GameManager::Instance;
    shopManager = ShopManager::Instance;
    IntiializeInGameUI();
    if (level_txt && levelsManager && levelsManager->currentLevelData)
        level_txt->SetText("LEVEL " + std::to_string(levelsManager->currentLevelData->Level_ID));
    InitializeAgeGate();
    OpenHomeUI();
    Initialize_Levels_Bar();
}

void UIManager::Update() {
    Go_Back_Handle();
    HandleHome();
    HandleInGame();
    HandleAgeGate();
    HandleFrameRate();
}

void UIManager::HandleFrameRate() {
    // A menu screen over the lobby holds still unless it is touched (a list
    // may scroll): 30 frames a second are enough for it and spare the battery.
    const bool inLobby = GameManager::Instance && GameManager::Instance->gameState() == GameManager::GameState::lobby;
    const bool menuOnTop = !OpenedUI.empty() && OpenedUI.back() != HomeUI;
    const bool touched = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
    // With ShopUI above HomeUI in the lobby and no touch this gives 30; a finger down brings back
    // 60 in the same frame, and outside the lobby it is 60 whatever is open.
    engine::Time::SetTargetFrameRate(inLobby && menuOnTop && !touched ? kStillMenuFrameRate : kFrameRate);
}

void UIManager::OnDestroy() {
    if (GameManager* manager = subscribedTo_.get()) manager->OnGameDataChanged.Remove(dataListener_);
    // Cleared only while it points here, so an instance that has since taken the slot keeps it.
    if (Instance == this) Instance = nullptr;
}

// Walks Menus rather than switching `screen` directly. A null or unlisted screen therefore matches
// nothing and is not stacked, yet the other menus are still hidden.
void UIManager::OpenMenuUI(engine::GameObject* screen) {
    const bool inGame = GameManager::Instance && GameManager::Instance->gameState() == GameManager::GameState::game;
    for (engine::GameObject* m : Menus) {
        if (!m) continue;
        if (m == screen) {
            // A screen is moved up, not stacked twice: opening Shop on {Home, Shop, Mission} gives
            // {Home, Mission, Shop}. A screen already on top leaves the stack alone, which
            // Go_Back_Handle relies on.
            if (OpenedUI.empty() || OpenedUI.back() != screen) {
                std::erase(OpenedUI, screen);
                OpenedUI.push_back(screen);
            }
            m->SetActive(true);
        } else if (inGame) {
            // A match hides every other menu, HomeUI included, and the bottom bar with them.
            m->SetActive(false);
            if (BottomBar) BottomBar->SetActive(false);
        } else {
            // In the lobby HomeUI stays active beneath the menus, so it is visible again as soon
            // as they close.
            if (m != HomeUI) m->SetActive(false);
            if (BottomBar) BottomBar->SetActive(true);
        }
    }
    // In the lobby the joystick takes touches only while no menu screen is
    // over the lobby: a touch beside a menu panel must not start a match.
    if (!inGame && JoystickUI) JoystickUI->SetActive(!OpenedUI.empty() && OpenedUI.back() == HomeUI);
    // Must come after the loop, because it reads which screens are now active.
    HandleBottomBar();
}

void UIManager::HandleBottomBar() {
    const bool shop = Visible(ShopUI), leaderboard = Visible(LeaderboardUI), achievements = Visible(AchievementUI),
               missions = Visible(MissionUI);
    // Home is selected by elimination: HomeUI stays active under the lobby's menus, so its own
    // visibility would tell nothing.
    open_HomeUI_btn.Select(!shop && !leaderboard && !achievements && !missions);
    open_ShopUI_btn.Select(shop);
    open_LeaderboardUI_btn.Select(leaderboard);
    open_AchievementUI_btn.Select(achievements);
    open_MissionUI_btn.Select(missions);
}

void UIManager::Go_Back_Handle() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || !GameManager::Instance) return;
    if (GameManager::Instance->gameState() == GameManager::GameState::game) {
        // With the question already up the key does nothing, and the pause is left for its two
        // answers to lift.
        if (Visible(YN_debug_GO)) return;
        // The match stands still while the player decides.
        using Reason = GameManager::PauseReason;
        // Each answer below has to lift this same reason, or the match would stay paused. Both
        // test the manager again, since they run later, when it may be gone.
        GameManager::Instance->SetMatchPaused(Reason::question, true);
        Yes_No_Message(
            "Do you want to go to the lobby?",
            [] {
                if (!GameManager::Instance) return;
                GameManager::Instance->SetMatchPaused(Reason::question, false);
                GameManager::Instance->EndGame(0.f);
            },
            [] {
                if (GameManager::Instance) GameManager::Instance->SetMatchPaused(Reason::question, false);
            });
        return;
    }
    if (OpenedUI.empty()) return;
    if (OpenedUI.back() != HomeUI) {
        // Popping first makes the previous screen the last entry, so OpenMenuUI shows it without
        // pushing: {Home, Shop} becomes {Home}, and the loop there hides Shop.
        OpenedUI.pop_back();
        if (!OpenedUI.empty()) OpenMenuUI(OpenedUI.back());
        return;
    }
    Yes_No_Message("Do you want to exit the game?", [] { engine::DeviceServices::Current().Quit(); });
}

void UIManager::HandleHome() {
    // Set anew each frame, so ViewObjStageUI gives way to any of the four dialogs and returns by
    // itself once they close. The panel is tested with its parents, as it may be switched on
    // inside a hidden one.
    if (ShopManager::Instance && ShopManager::Instance->ViewObjStageUI)
        ShopManager::Instance->ViewObjStageUI->SetActive(UpgradeUI && UpgradeUI->activeInHierarchy() && !Visible(YN_shopUI_debug_GO) &&
                                                         !Visible(YN_debug_GO) && !Visible(debug_GO) &&
                                                         !Visible(error_GO));
    HandleUpgradeNextAndPrev();
    if (!GameManager::Instance || GameManager::Instance->gameState() != GameManager::GameState::lobby) return;
    Player* player = Player::Instance;
    // OpenMenuUI switches JoystickUI off while a menu covers the lobby, so a start is expected
    // from the lobby screen itself.
    if (player && player->joystickController && player->joystickController->Started)
        GameManager::Instance->StartGame();
}

// Switches the dots directly, not through SetHasNotify, so their animations are left as they are.
// A dot whose manager is absent keeps its last state.
void UIManager::OpenHomeUI() {
    if (open_MissionUI_btn.notify && MissionsManager::Instance)
        open_MissionUI_btn.notify->SetActive(MissionsManager::Instance->Has_Missions_Need_Claim());
    if (open_AchievementUI_btn.notify && AchievementsManager::Instance)
        open_AchievementUI_btn.notify->SetActive(AchievementsManager::Instance->Has_Achievements_Need_Claim());
    if (open_ShopUI_btn.notify && ShopManager::Instance && GameManager::Instance)
        open_ShopUI_btn.notify->SetActive(ShopManager::Instance->HasAffordableItem(GameManager::Instance->playerData));
    OpenMenuUI(HomeUI);
}

// The first cell takes the player's level and each further one the next number: at level 9, four
// cells read 9, 10, 11 and 12.
void UIManager::Initialize_Levels_Bar() {
    // 64 bits: the cells after level 2,147,483,647 count on past int32.
    int64_t i = GameManager::Instance ? GameManager::Instance->playerData.Level() : 0;
    LevelsManager* levels = LevelsManager::Instance;
    for (Level_Progress_Stage& cell : Levels_Stages) {
        // The range is tested in 64 bits before the narrowing cast. A level without a record gives
        // null, and its cell shows just the number on its plain BG.
        const LevelData* record =
            levels && i >= 0 && i < levels->levels.size() ? levels->levels.Get(static_cast<int>(i)) : nullptr;
        const bool boss = record && std::any_of(record->StagesData.begin(), record->StagesData.end(),
                                                [](const StageData& s) { return !s.EnemyBosses.empty(); });
        // A cell has one event image, so a level with both a boss and gifts is shown as a boss
        // level.
        const bool gift = record && !boss && !record->GiftItems.empty();
        if (cell.event_) {
            cell.event_->gameObject().SetActive(boss || gift);
            cell.event_->SetSprite(boss ? BossSpriteEvent : gift ? GiftSpriteEvent : nullptr);
        }
        // Refilled after the level changed, a cell drops the effect of its old level.
        if (cell.DangerEffect) cell.DangerEffect->SetActive(boss);
        if (cell.RaysEffect) cell.RaysEffect->SetActive(gift);
        if (cell.BG) cell.BG->SetActive(!boss && !gift);
        if (cell.level) cell.level->SetText(std::to_string(i));
        ++i;
    }
}

void UIManager::HandleGameDataChanged() {
    if (!GameManager::Instance) return;
    const std::string coins = std::to_string(GameManager::Instance->playerData.Coin());
    for (engine::Text* counter : {Coins_ShopUI_Text, Coins_UpgradeUI_Text, Coins_HomeUI_Text})
        if (counter) counter->SetText(coins);
}

// Bypasses OpenMenuUI, so the menu underneath stays active and the back key's stack is unchanged.
void UIManager::OpenCoinUI() {
    if (OpenCoinsUI_SFX && SoundManager::Instance) SoundManager::Instance->PlaySFX(OpenCoinsUI_SFX);
    if (CoinUI) CoinUI->SetActive(true);
    if (CoinUI_Anim) CoinUI_Anim->Play();
}

void UIManager::OpenMissionUI() {
    // Updated before the screen opens, so that it does not appear with its old content.
    if (MissionsManager::Instance && missionsView && missionsView->content())
        MissionsManager::Instance->UpdateView(&missionsView->content()->transform());
    OpenMenuUI(MissionUI);
}

void UIManager::OpenAchievementUI() {
    if (AchievementsManager::Instance && AchievementView && AchievementView->content())
        AchievementsManager::Instance->UpdateView(&AchievementView->content()->transform());
    OpenMenuUI(AchievementUI);
}

void UIManager::OpenLeaderboardUI() {
    // Started without awaiting; a failure is reported when the task is dropped.
    leaderboardOpening_ = [](engine::Ref<UIManager> self) -> engine::Task<> {
        LeaderboardManager* board = LeaderboardManager::Instance;
        if (!board || !self) co_return;
        engine::ScrollRect* view = self->LeaderboardView;
        co_await board->UpdateView(view && view->content() ? &view->content()->transform() : nullptr);
        // The wait may outlast the scene, so self is tested again before its members are used. The
        // Ref is a parameter, not a capture, because the coroutine's frame keeps parameters while
        // captures would die with the temporary lambda.
        if (!self) co_return;
        self->OpenMenuUI(self->LeaderboardUI);
        // Looked up again, since the manager used before the wait may have been replaced or
        // destroyed.
        if (LeaderboardManager* after = LeaderboardManager::Instance) co_await after->ScrollToMyRank(self->LeaderboardView);
    }(this);
}

void UIManager::OpenLink(const std::string& link) {
    // A refused address is only logged; the caller gets no sign of it.
    if (!engine::DeviceServices::Current().OpenURL(link)) engine::Log::Warning("UIManager > OpenLink > Not a web address.");
}

}  // namespace game
