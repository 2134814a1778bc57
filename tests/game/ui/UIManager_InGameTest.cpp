// The end-of-match screens in the real game scene, on the local ad service:
// stars, the coin wheel and its advertisement, the revival offer, the lose
// screen and the screen the lobby opens after the reload.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;
using Mode = engine::LocalAdService::Mode;

namespace {

constexpr int kFps = 60;

// Returns a value only so that it can initialise a member, which lets the service be set before
// the next member is constructed.
bool UseAds(Mode mode) {
    engine::AdService::SetCurrent(std::make_unique<engine::LocalAdService>(mode));
    return true;
}

// Starts the game scene on an ad service of the chosen mode and offers shortcuts to a won and a
// lost match. Derived fixtures either pass another mode or add test parameters.
class EndScreensTest : public ::testing::Test {
protected:
    explicit EndScreensTest(Mode mode = Mode::Fill) : adsSet_(UseAds(mode)), game({test::SampleLevel(1, 2), test::SampleLevel(2, 2)}) {
        game.StepUntilLoaded();
        // Two seconds, because the ad buttons depend on an advertisement being loaded. Without the
        // wait they could still be off for that reason alone.
        game.Step(2 * kFps);  // the ad service starts and loads
        ui = UIManager::Instance;
    }
    // Later tests of the process get the default service again.
    ~EndScreensTest() override { UseAds(Mode::Fill); }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    PlayerData& record() { return GameManager::Instance->playerData; }
    void Win(int collected) {
        GameManager::Instance->StartGame();
        GameManager::Instance->collected_Coins = collected;
        // The win event is raised directly, so no shot has to be played to the end. The collected
        // coins have to be set before it, as the win screen shows them.
        Player::Instance->OnPlayerWin.Invoke(true);
        game.Step(kFps);
    }
    // A match under way whose shot then dies.
    void Lose(int lives) {
        // Needs a real match, because the loss starts from a live shot.
        ShotTemp* shot = game.StartMatch();
        // ASSERT returns from the function it stands in without a value, so this helper must
        // return void.
        ASSERT_NE(shot, nullptr);
        // Set before the shot dies, since the offer that follows enables its life button by the
        // lives in the record.
        record().SetLife(lives);
        shot->Die({0.f, 0.f, 1.f});
        game.Step(30);  // the offer pops in
    }
    void WatchAdToTheEnd() {
        ASSERT_NE(engine::AdOverlay::Showing(), nullptr);
        // The length of a rewarded ad in frames, and two more so that rounding can't leave it a
        // frame short of its end. Closing it sooner would count as giving up the reward.
        game.Step(static_cast<int>(engine::AdOverlay::kRewardedSeconds * kFps) + 2);
        ASSERT_TRUE(Press("ad_close_btn"));
        game.Step(2);
    }

    // Must stay declared before game: members are constructed in the order of declaration, not of
    // the initialiser list, and the game has to find this service when it starts.
    bool adsSet_;
    test::GameHarness game;
    UIManager* ui = nullptr;
};

TEST_F(EndScreensTest, CountersZeroTwoZeroGiveTwoStars) {
    GameManager::Instance->StartGame();
    GameManager::Instance->SetGameState(GameManager::GameState::lobby);  // the counters keep their texts
    ui->Stages_TaskText->SetText("0");
    ui->Enemies_TaskText->SetText("2");
    ui->Hostages_TaskText->SetText("0");
    ui->StartSequence(ui->PlayerWinUI());
    // Asserted before the three elements are indexed.
    ASSERT_EQ(ui->Stars.size(), 3u);
    EXPECT_TRUE(ui->Stars[0]->activeSelf());
    EXPECT_TRUE(ui->Stars[1]->activeSelf());
    // The counter not at zero is the middle one, yet the dark star is the last. Stars are thus
    // counted and lit from the front, not tied to a counter of their own.
    EXPECT_FALSE(ui->Stars[2]->activeSelf());
}

// One stop of the needle. With 40 coins collected, the text shows the multiplied total and the ad
// pays what is missing to it: 160 shown less the 40 of the match leaves 120.
struct WheelCase {
    float seconds;  // of swinging: the needle at 75 - 150 * seconds / 2 degrees
    const char* shown;
    int paid;
};

class WheelTest : public EndScreensTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, TheNeedleShowsTheMatchTotalAndAWatchedAdPaysTheRest) {
    const WheelCase& c = GetParam();
    Win(40);
    ASSERT_TRUE(Shown(ui->WinUI));
    ASSERT_TRUE(ui->ad_coin_WinUI_btn->interactable());
    // Set one frame short, since the step that follows adds that frame: for 1.8 the timer goes
    // from about 1.783 to 1.8, which puts the needle at 75 - 135 = -60 degrees.
    ui->rotationTimer = c.seconds - 1.f / kFps;
    game.Step();
    EXPECT_EQ(ui->ad_coin_WinUI_Text->text(), std::string("<sprite name=gold> ") + c.shown) << ui->luck_wheel_value;
    // Read after the win and before the ad, so the difference below is the ad's payment alone.
    const int coins = record().Coin();
    ASSERT_TRUE(Press("ad_coin_WinUI_btn"));
    // The needle has to hold while the ad plays, or the payment could differ from the amount the
    // player pressed on.
    EXPECT_TRUE(ui->stop_luck_wheel);
    WatchAdToTheEnd();
    EXPECT_EQ(record().Coin(), coins + c.paid);
    EXPECT_FALSE(Shown(&ui->continue_btn->gameObject()));
    // The reward is paid once; the button stays off afterwards.
    EXPECT_FALSE(ui->ad_coin_WinUI_btn->interactable());
    // The match ends by itself two seconds later.
    uint64_t before = GameManager::Instance->instanceId();  // by id: a new one may sit at the old address
    game.Step(3 * kFps);
    game.StepUntilLoaded();
    EXPECT_NE(GameManager::Instance->instanceId(), before);
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelTest,
                         ::testing::Values(WheelCase{1.8f, "80", 40},    // -60 degrees: x2 shown, 1 x 40 paid
                                           WheelCase{0.6f, "160", 120}),  // 30 degrees: x4 shown, 3 x 40 paid
                         [](const auto& info) { return info.index == 0 ? "MinusSixty" : "Thirty"; });

TEST_F(EndScreensTest, ARewardedAdClosedEarlyReleasesTheNeedle) {
    Win(40);
    ASSERT_TRUE(Press("ad_coin_WinUI_btn"));
    // One second in, before the ad has run its length, so closing it earns nothing.
    game.Step(kFps);
    ASSERT_TRUE(Press("ad_close_btn"));
    game.Step(2);
    EXPECT_FALSE(ui->stop_luck_wheel);
    // The player gets both ways on again: a swinging needle and the continue button.
    EXPECT_TRUE(Shown(&ui->continue_btn->gameObject()));
}

TEST_F(EndScreensTest, WithoutLivesOnlyTheAdRevivesAndOneLifeIsSpent) {
    Lose(0);
    ASSERT_TRUE(Shown(ui->SaveMeUI));
    EXPECT_FALSE(ui->saveMe_lifeBtn->interactable());
    EXPECT_TRUE(ui->saveMe_adsBtn->interactable());
    EXPECT_EQ(ui->saveMe_allLife_Text->text(), "0");
    EXPECT_EQ(ui->saveMe_LifeCost_Text->text(), "1");
    // Nobody answers the offer here. Five seconds are enough for its countdown to end and the lose
    // screen to open.
    game.Step(5 * kFps);
    EXPECT_TRUE(Shown(ui->LoseUI));
}

TEST_F(EndScreensTest, OneLifeRevivesAndLeavesNone) {
    Lose(1);
    ASSERT_TRUE(ui->saveMe_lifeBtn->interactable());
    ASSERT_TRUE(Press("saveMe_lifeBtn"));
    EXPECT_EQ(record().Life(), 0);
    EXPECT_FALSE(Shown(ui->SaveMeUI));
    // The same wait that brings up the lose screen when the offer goes unanswered, so a countdown
    // still running after the revival would be noticed.
    game.Step(5 * kFps);
    EXPECT_FALSE(Shown(ui->LoseUI));
    EXPECT_FALSE(Player::Instance->IsPlayerLose());
}

TEST_F(EndScreensTest, ARevivalAdThatEndsAfterTheCountdownStillRevivesAndNoLoseScreenOpens) {
    Lose(0);
    // Two and a half seconds, 150 frames, leave the offer open but near its end, so that the ad
    // outlasts it.
    game.Step(2 * kFps + kFps / 2);
    ASSERT_TRUE(Press("saveMe_adsBtn"));
    game.Step(2 * kFps);  // the countdown runs out behind the advertisement
    EXPECT_FALSE(ui->saveMe_adsBtn->interactable());
    // The countdown has ended, but the decision waits for the ad. Opening the lose screen here
    // would end a match that the player is about to win back.
    EXPECT_FALSE(Shown(ui->LoseUI));
    WatchAdToTheEnd();
    game.Step(kFps);
    EXPECT_FALSE(Shown(ui->SaveMeUI));
    EXPECT_FALSE(Shown(ui->LoseUI));
    EXPECT_FALSE(Player::Instance->IsPlayerLose());
}

TEST_F(EndScreensTest, TheLoseScreenAsksForAnInterstitial) {
    Lose(0);
    game.Step(5 * kFps);
    EXPECT_TRUE(Shown(ui->LoseUI));
    const engine::AdOverlay* ad = engine::AdOverlay::Showing();
    ASSERT_NE(ad, nullptr);
    // The kind matters, since a rewarded ad would also be an overlay showing.
    EXPECT_EQ(ad->kind(), engine::AdOverlay::Kind::Interstitial);
}

// A draw and the screen it leads to. The cases sit on the upper bounds, which belong to the lower
// range: 0.25 still gives the upgrade screen, 0.75 the achievements, and 0.76 is already the
// leaderboard.
struct NudgeCase {
    float r;
    const char* screen;
};

class NudgeTest : public EndScreensTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(NudgeTest, TheLobbyAfterAWinOpensOneOfFourScreens) {
    // Queued before the match ends, because the screen is to open in the lobby that comes after
    // the reload.
    ui->QueueNudgeAfterWin(GetParam().r);
    GameManager::Instance->EndGame(0.f);
    game.Step(2);
    game.StepUntilLoaded();
    game.Step(2);
    // Fetched anew: the ui member still points to the manager of the scene before the reload.
    UIManager* lobby = UIManager::Instance;
    // An empty queue means the waiting action has run and won't open the screen again after a
    // later reload.
    ASSERT_TRUE(MainThreadManager::Instance->ActionsAfterReloadScene.empty());
    const std::string screen = GetParam().screen;
    ASSERT_FALSE(lobby->OpenedUI.empty());
    // The upgrade view is part of the shop, so the stack of opened screens holds ShopUI for it,
    // and the last check tells the two apart.
    EXPECT_EQ(lobby->OpenedUI.back()->name(), screen == "UpgradeUI" ? "ShopUI" : screen);
    EXPECT_TRUE(Shown(lobby->OpenedUI.back()));
    EXPECT_EQ(Shown(lobby->UpgradeUI), screen == "UpgradeUI");
}

INSTANTIATE_TEST_SUITE_P(Draws, NudgeTest,
                         ::testing::Values(NudgeCase{0.25f, "UpgradeUI"}, NudgeCase{0.5f, "MissionUI"},
                                           NudgeCase{0.75f, "AchievementUI"}, NudgeCase{0.76f, "LeaderboardUI"}),
                         [](const auto& info) { return std::string(info.param.screen); });

class OfflineEndScreensTest : public EndScreensTest {
protected:
    // The mode goes through the base constructor because the service must be offline before the
    // game starts, not switched afterwards.
    OfflineEndScreensTest() : EndScreensTest(Mode::Offline) {}
};

TEST_F(OfflineEndScreensTest, EveryAdButtonIsOffAndBothScreensLeadOn) {
    Lose(0);
    EXPECT_FALSE(ui->saveMe_adsBtn->interactable());
    EXPECT_FALSE(ui->saveMe_lifeBtn->interactable());
    game.Step(5 * kFps);
    ASSERT_TRUE(Shown(ui->LoseUI));
    // The lose screen opens without an ad and must not wait for one.
    EXPECT_EQ(engine::AdOverlay::Showing(), nullptr);
    uint64_t before = GameManager::Instance->instanceId();  // by id: a new one may sit at the old address
    ASSERT_TRUE(Press("retry_LoseUI_btn"));
    game.StepUntilLoaded();
    ASSERT_NE(GameManager::Instance->instanceId(), before);

    game.Step(2 * kFps);
    // The retry reloaded the scene, so the pointer has to be renewed before Win and the checks use
    // it.
    ui = UIManager::Instance;
    Win(10);
    ASSERT_TRUE(Shown(ui->WinUI));
    EXPECT_FALSE(ui->ad_coin_WinUI_btn->interactable());
    before = GameManager::Instance->instanceId();
    ASSERT_TRUE(Press("continue_btn"));
    game.StepUntilLoaded();
    EXPECT_NE(GameManager::Instance->instanceId(), before);
}

}  // namespace
