// The in-match display (the three task counters) and the end screens: the
// win with its stars and coin wheel, the revival offer and the loss.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/GiftSystemManager.h"
#include "game/economy/ShopItemData.h"
#include "game/economy/ShopManager.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/NumberText.h"

namespace game {
namespace {

// Counts what is left to do in the running level and drives the win and loss screens. HandleInGame
// writes the three counters, and PlayerWinUI later reads their texts back to award stars. While
// the win screen is visible, HandleInGame also swings the coin wheel, whose last angle stays in
// luck_wheel_value for the ad reward. PlayerLoseUI runs the timed revival offer and learns its
// outcome through _NeedShowLoseUI and _saveMeAdActive, which the button handlers set. Panels meant
// for the lobby are queued in MainThreadManager until the scene has reloaded.
LevelTemp* RunningLevel() { return LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr; }

void ShowItem(engine::Animation* item, bool show) {
    if (item) item->gameObject().SetActive(show);
}

// A counter's text as an integer; 0 when it is not a number.
int CounterValue(const engine::Text* text) {
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text has to be a number: "12" gives 12, but "12 left" gives 0, as do an empty text
    // and a number too large for int.
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

bool RewardedReady() { return AdsManager::Instance && AdsManager::Instance->_isRewardedReady; }

// The shop item of the skin in use, or null.
ShopItemData* SelectedShopItem() {
    if (!ShopManager::Instance || !GameManager::Instance) return nullptr;
    return ShopManager::Instance->FindItem(GameManager::Instance->playerData.SelectedInventoryItem());
}

// Opens the skin's item panel in the lobby after the reload that ends the match.
void QueueUpgradeNudge(ShopItemData* item) {
    if (!item || !MainThreadManager::Instance) return;
    // Captures the item's ID, not its pointer, and looks up the managers and the item again when
    // the action runs, because the reload lies in between.
    MainThreadManager::Instance->ActionsAfterReloadScene.push_back([id = item->ID] {
        UIManager* ui = UIManager::Instance;
        if (ui && ShopManager::Instance) ui->OpenUpgradeUI(ShopManager::Instance->FindItem(id));
    });
}

}  // namespace

// Sets the two ends of the wheel's swing, which HandleLuckWheel interpolates between, so it has to
// run before the win screen. Counters for which the level has no objects start hidden.
void UIManager::IntiializeInGameUI() {
    startRotation = engine::Euler(0.f, 0.f, 75.f);
    endRotation = engine::Euler(0.f, 0.f, -75.f);
    LevelTemp* level = RunningLevel();
    ShowItem(Stages_TaskTemp, level && !level->stagesInGame.empty());
    ShowItem(Enemies_TaskTemp, level && !level->enemyCreaturesInGame.empty());
    ShowItem(Hostages_TaskTemp, level && !level->hostagesInGame.empty());
}

// Shows the remaining count and plays the completion animation once, on the first call that finds
// nothing left. The caller keeps the completed flag between calls. For counts 2, 1, 0, 0 the texts
// are "2", "1", "0", "0", and the animation plays at the first 0.
void UIManager::SetTaskCounter(engine::Animation* item, engine::Text* text, bool& completed, int remaining) {
    if (remaining > 0) {
        if (item && !item->gameObject().activeSelf()) item->gameObject().SetActive(true);
        if (text) text->SetText(std::to_string(remaining));
        return;
    }
    if (!completed) {
        if (item) item->Play("TaskItemComplete");
        completed = true;
    }
    if (text) text->SetText("0");
}

// Recounts from the level's lists on each call, so no event has to keep the counters in step. The
// lambdas dereference the entries directly, so the lists must not hold null.
void UIManager::HandleInGame() {
    if (!GameManager::Instance || GameManager::Instance->gameState() != GameManager::GameState::game) return;
    LevelTemp* level = RunningLevel();
    if (!level) return;
    const auto stages = std::count_if(level->stagesInGame.begin(), level->stagesInGame.end(),
                                      [](const StageTemp* s) { return !s->playerPassStage; });
    const auto enemies = std::count_if(level->enemyCreaturesInGame.begin(), level->enemyCreaturesInGame.end(),
                                       [](const EnemyCreature* e) { return !e->isDead; });
    const auto hostages = std::count_if(level->hostagesInGame.begin(), level->hostagesInGame.end(),
                                        [](const HostageNPC* h) { return !h->isFree; });
    SetTaskCounter(Stages_TaskTemp, Stages_TaskText, Stages_IsTaskCompleted, static_cast<int>(stages));
    SetTaskCounter(Enemies_TaskTemp, Enemies_TaskText, Enemies_IsTaskCompleted, static_cast<int>(enemies));
    SetTaskCounter(Hostages_TaskTemp, Hostages_TaskText, Hostages_IsTaskCompleted, static_cast<int>(hostages));
    // Sits behind the game-state check above, so the wheel turns while the state is still game.
    // stop_luck_wheel freezes it during an ad.
    if (Visible(WinUI) && !stop_luck_wheel) HandleLuckWheel();
}

int UIManager::ShownWheelMultiple(float angle) {
    if (angle >= -75.f && angle < -50.f) return 2;
    if (angle >= -50.f && angle < 0.f) return 3;
    if (angle >= 0.f && angle < 50.f) return 4;
    if (angle >= 50.f && angle <= 75.f) return 5;
    return 1;
}

int UIManager::PaidWheelMultiple(float angle) {
    if (angle >= -75.f && angle < -50.f) return 1;
    if (angle >= -50.f && angle < 0.f) return 2;
    if (angle >= 0.f && angle < 50.f) return 3;
    if (angle >= 50.f && angle < 75.f) return 4;
    return 1;
}

void UIManager::HandleLuckWheel() {
    rotationTimer += engine::Time::deltaTime();
    // PingPong runs from 0 to 1 and back, so one swing across takes rotationDuration seconds and a
    // full cycle twice that.
    const float f = engine::PingPong(rotationTimer / rotationDuration, 1.f);
    const glm::quat rotation = engine::Slerp(startRotation, endRotation, f);
    if (luck_wheel_indicator) luck_wheel_indicator->transform().SetLocalRotation(rotation);
    float a = engine::EulerAngles(rotation).z;
    // Brings angles from the upper half of the circle into the signed range that the wheel's
    // sectors use: 300 becomes -60.
    if (a > 180.f) a -= 360.f;
    luck_wheel_value = a;
    const int collected = GameManager::Instance ? GameManager::Instance->collected_Coins : 0;
    if (ad_coin_WinUI_Text)
        ad_coin_WinUI_Text->SetText("<sprite name=gold> " +
                                    Shortest(static_cast<float>(ShownWheelMultiple(a)) * static_cast<float>(collected)));
}

// Freezes the wheel, shows a rewarded ad and pays when it was earned. An unearned ad, or a missing
// ad service, sets the wheel turning again.
void UIManager::WatchAdForWheelMultiple() {
    // Set before the ad opens, so that luck_wheel_value still holds the angle of the click when
    // the callback reads it.
    stop_luck_wheel = true;
    if (!AdsManager::Instance) {
        stop_luck_wheel = false;
        return;
    }
    // The ad can outlast this object, so the callback and the queued job hold a Ref and test it
    // before use.
    engine::Ref<UIManager> self = this;
    AdsManager::Instance->ShowRewardedAd([self](bool earned) {
        UIManager* ui = self.get();
        if (!ui) return;
        if (!earned) {
            ui->stop_luck_wheel = false;
            return;
        }
        const int k = PaidWheelMultiple(ui->luck_wheel_value);
        MainThreadManager::Enqueue([self, k] {
            UIManager* ui = self.get();
            GameManager* manager = GameManager::Instance;
            if (!ui || !manager) return;
            // Adds to the balance: with 40 coins collected and k = 3, it grows by 120.
            manager->playerData.SetCoin(manager->playerData.Coin() + manager->collected_Coins * k);
            ui->OpenCoinUI();
            if (ui->continue_btn) ui->continue_btn->gameObject().SetActive(false);
            if (ui->ad_coin_WinUI_btn) ui->ad_coin_WinUI_btn->SetInteractable(false);
            manager->EndGame(2.f);
        });
    });
}

engine::Sequence UIManager::PlayerWinUI() {
    int done = 0;
    // A counter at 0 earns a star. A task the level does not have also counts, because its counter
    // is set to "0" as soon as HandleInGame runs.
    for (const engine::Text* counter : {Stages_TaskText, Enemies_TaskText, Hostages_TaskText})
        done += CounterValue(counter) <= 0;
    done = std::min(done, static_cast<int>(Stars.size()));
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k)
        if (Stars[k]) Stars[k]->SetActive(k < done);
    if (ad_coin_WinUI_btn) {
        ad_coin_WinUI_btn->SetInteractable(RewardedReady());
        ad_coin_WinUI_btn->onClick.RemoveAllListeners();
        ad_coin_WinUI_btn->onClick.AddListener([this] { WatchAdForWheelMultiple(); });
    }
    if (JoystickUI) JoystickUI->SetActive(false);
    OpenMenuUI(WinUI);
    co_await engine::Wait(1.f);
    LevelsManager* levels = LevelsManager::Instance;
    if (levels && levels->currentLevelData && !levels->currentLevelData->GiftItems.empty())
        OpenGiftUI(levels->currentLevelData->GiftItems);
    // Has to follow OpenGiftUI: the progress sequence checks at its start whether the gift screen
    // is visible and, if so, waits for it to close. In this branch OpenCoinUI is left to that
    // panel's OK button.
    if (GiftSystemManager::Instance && GiftSystemManager::Instance->IsAvailableGifts())
        StartSequence(OpenGiftProgressUI());
    else
        OpenCoinUI();
    QueueNudgeAfterWin(engine::Random::Range(0.f, 1.f));
}

// Splits 0 to 1 into four equal parts with the upper bound included: 0.25 queues the upgrade
// panel, 0.5 the missions, 0.6 the achievements and 0.9 the leaderboard.
void UIManager::QueueNudgeAfterWin(float r) {
    if (!MainThreadManager::Instance) return;
    if (r <= 0.25f) {
        QueueUpgradeNudge(SelectedShopItem());
        return;
    }
    auto& after = MainThreadManager::Instance->ActionsAfterReloadScene;
    if (r <= 0.5f)
        after.push_back([] { if (UIManager::Instance) UIManager::Instance->OpenMissionUI(); });
    else if (r <= 0.75f)
        after.push_back([] { if (UIManager::Instance) UIManager::Instance->OpenAchievementUI(); });
    else
        after.push_back([] { if (UIManager::Instance) UIManager::Instance->OpenLeaderboardUI(); });
}

void UIManager::OpenSaveMeUI(int32_t all_Life, int32_t life_Cost_) {
    if (saveMe_Bar) saveMe_Bar->SetFillAmount(1.f);
    // Kept for SaveMeWithLife, which takes its price from here.
    Life_Cost = life_Cost_;
    if (saveMe_LifeCost_Text) saveMe_LifeCost_Text->SetText(std::to_string(life_Cost_));
    if (saveMe_allLife_Text) saveMe_allLife_Text->SetText(std::to_string(all_Life));
    if (saveMe_adsBtn) saveMe_adsBtn->SetInteractable(RewardedReady());
    // With a cost of 1, a player with 1 life can pay and a player with 0 cannot. SaveMeWithLife
    // does not check the balance again, so this is where it is enforced.
    if (saveMe_lifeBtn) saveMe_lifeBtn->SetInteractable(all_Life >= life_Cost_);
    if (saveMe_adsBtn) {
        saveMe_adsBtn->onClick.RemoveAllListeners();
        saveMe_adsBtn->onClick.AddListener([this] {
            if (!AdsManager::Instance) return;
            // Tells PlayerLoseUI to hold back the loss screen while the ad runs, even after the
            // offer's time is up.
            _saveMeAdActive = true;
            engine::Ref<UIManager> self = this;
            AdsManager::Instance->ShowRewardedAd([self](bool earned) {
                UIManager* ui = self.get();
                if (!ui) return;
                if (earned) {
                    MainThreadManager::Enqueue([self] {
                        if (UIManager* u = self.get()) u->Revive();
                    });
                    // Has to be cleared before _saveMeAdActive below: PlayerLoseUI waits for that
                    // flag and then reads this one to decide on the loss screen.
                    ui->_NeedShowLoseUI = false;
                }
                ui->_saveMeAdActive = false;
            });
        });
    }
    _NeedShowLoseUI = true;
    if (saveMe_anim) saveMe_anim->Play();
    if (SaveMeUI) SaveMeUI->SetActive(true);
}

// Shared end of both ways to revive, by life and by ad. The panel closes even when there is no
// player or shot to reset.
void UIManager::Revive() {
    if (Player::Instance)
        if (ShotTemp* shot = Player::Instance->myShot.get()) shot->_Reset(0.f);
    if (SaveMeUI) SaveMeUI->SetActive(false);
}

void UIManager::SaveMeWithLife() {
    // Cancels the loss screen; the countdown in PlayerLoseUI still runs to its end and then
    // returns early.
    _NeedShowLoseUI = false;
    if (Life_Cost != 0 && GameManager::Instance) {
        PlayerData& player = GameManager::Instance->playerData;
        player.SetLife(player.Life() - Life_Cost);
    }
    Revive();
}

engine::Sequence UIManager::PlayerLoseUI() {
    // Has to come first, because it sets _NeedShowLoseUI, which the buttons may clear during the
    // countdown.
    OpenSaveMeUI(GameManager::Instance ? GameManager::Instance->playerData.Life() : 0, 1);
    constexpr float kOfferSeconds = 4.f;
    for (float elapsed = 0.f; elapsed < kOfferSeconds;) {
        // The bar runs down from full: after 1 of the 4 seconds it stands at 0.75.
        if (saveMe_Bar) saveMe_Bar->SetFillAmount(1.f - elapsed / kOfferSeconds);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Time is up, so no new choice can be made through these buttons while the closing animation
    // plays or a running ad is awaited.
    if (saveMe_lifeBtn) saveMe_lifeBtn->SetInteractable(false);
    if (saveMe_adsBtn) saveMe_adsBtn->SetInteractable(false);
    if (saveMe_anim) saveMe_anim->Play("SaveMe_End_UI");
    while (_saveMeAdActive) co_await engine::NextFrame();
    // The player was revived by life or ad, so the loss screen, the interstitial and the upgrade
    // panel are all skipped.
    if (!_NeedShowLoseUI) co_return;
    if (JoystickUI) JoystickUI->SetActive(false);
    OpenMenuUI(LoseUI);
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitialAd();
    QueueUpgradeNudge(SelectedShopItem());
}

}  // namespace game
