/*
 * Plays whole matches in the game scene, from the first touch through a win, a revival offer or a
 * loss to the reload that brings the lobby back. Wins and losses are raised through the player's
 * events instead of being played out, and the tests then check the stored record, the screens, and
 * the mission and achievement counts. A reload replaces the scene's managers, so anything read
 * after it has to be fetched again through the Instance pointers. Parameterised fixtures run the
 * same win with different level counts, coins and revival states.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/AdOverlay.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/MissionsManager.h"
#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/PlayerDataJson.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/player/Player.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

using Levels = std::vector<std::optional<LevelData>>;

// Each level's id equals its index in the list, with two stages per level. With a count of 2 the
// ids are 0 and 1, which makes level 1 the last.
Levels MakeLevels(int count) {
    Levels levels;
    for (int id = 0; id < count; ++id) levels.push_back(test::SampleLevel(id, 2));
    return levels;
}

class MatchFlowTest : public ::testing::Test {
protected:
    // The level list is fixed before loading, so a test that needs another number of levels passes
    // it through the constructor.
    explicit MatchFlowTest(int levelCount = 3) : game(MakeLevels(levelCount)) { game.StepUntilLoaded(); }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    // A null object counts as not shown, so a false result does not prove that the object exists.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    // Looked up on each call, so after a reload it gives the new manager's record. A reference
    // kept across a reload would point into the old one.
    PlayerData& record() { return GameManager::Instance->playerData; }
    // Parses the JSON kept under "gameData" in the settings store, which lets a test compare what
    // was saved with the live record.
    static PlayerData Stored() {
        return engine::FromJson<PlayerData>(engine::SettingsStore::Instance().GetString("gameData", "")).value();
    }
    // Raises the win event directly, then runs 60 frames for the rewards, the saving and the win
    // screen to follow.
    void Win() {
        Player::Instance->OnPlayerWin.Invoke(true);
        game.Step(60);
    }

    test::GameHarness game;
};

TEST_F(MatchFlowTest, TheFirstTouchOnTheJoystickStartsTheMatch) {
    const glm::vec2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.45f};
    // Press and move are injected in separate steps, so the interface meets them in different
    // frames, as with a real finger.
    engine::Input::InjectPointerDown(0, middle);
    game.Step(2);
    engine::Input::InjectPointerMove(0, middle + glm::vec2(0.f, -40.f));
    game.Step(2);
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::game);
    UIManager* ui = UIManager::Instance;
    EXPECT_TRUE(Shown(ui->GameUI));
    EXPECT_FALSE(Shown(ui->HomeUI));
    EXPECT_FALSE(Shown(ui->BottomBar));
    EXPECT_EQ(ui->OpenedUI.back(), ui->GameUI);
    ASSERT_NE(SoundManager::Instance->musicSource, nullptr);
    EXPECT_TRUE(SoundManager::Instance->musicSource->isPlaying());
    // Lifts the injected finger again, so that no pointer is left held down when the test ends.
    engine::Input::InjectPointerUp(0, middle);
    game.Step();
}

// One row of the win table. coinsBefore comes last with a default of 0, so only the row about the
// coin limit has to give it.
struct WinCase {
    const char* name;
    int levelCount;  // the player is on level 1: the last one when there are two
    int collected;
    int levelAfter;
    int coinsAfter;
    int coinsBefore = 0;
};

class MatchWinTest : public MatchFlowTest, public ::testing::WithParamInterface<WinCase> {
protected:
    // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
    // be read here although the parameter interface is a later base than MatchFlowTest.
    MatchWinTest() : MatchFlowTest(GetParam().levelCount) {}
};

TEST_P(MatchWinTest, AWinIsStoredBeforeTheWinScreenAndTheReloadShowsTheNextLevel) {
    const WinCase& c = GetParam();
    GameManager::Instance->StartGame();
    GameManager::Instance->collected_Coins = c.collected;
    // Set before the counting listener is added, so this change is not counted among the saves of
    // the win.
    record().SetCoin(c.coinsBefore);
    int saves = 0;
    GameManager::Instance->OnGameDataChanged.Add([&] { ++saves; });
    Win();
    EXPECT_EQ(LevelsManager::Instance->currentLevel->gameEnd, LevelTemp::GameEnd::PlayerWin);
    EXPECT_EQ(record().Level(), c.levelAfter);
    EXPECT_EQ(record().Coin(), c.coinsAfter);
    // Each comparison adds 0 or 1. A win that changes both level and coins expects 2 saves;
    // without coins, or on the last level, only one value changes and 1 is expected.
    EXPECT_EQ(saves, (c.levelAfter != 1) + (c.coinsAfter != c.coinsBefore)) << "each change saved once, nothing else";
    EXPECT_EQ(Stored().Level(), c.levelAfter);
    EXPECT_EQ(Stored().Coin(), c.coinsAfter);
    UIManager* ui = UIManager::Instance;
    EXPECT_TRUE(Shown(ui->WinUI));
    EXPECT_EQ(ui->coin_WinUI_Text->text(), "<sprite name=gold> " + std::to_string(c.collected));

    uint64_t before = GameManager::Instance->instanceId();  // by id: a new one may sit at the old address
    ASSERT_TRUE(Press("continue_btn"));
    // The loading screen is looked for one frame after the press, before the reload is run to its
    // end.
    game.Step();
    EXPECT_TRUE(MainThreadManager::Instance->loadingShowing());
    game.StepUntilLoaded();
    ASSERT_NE(GameManager::Instance->instanceId(), before);
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::lobby);
    EXPECT_EQ(record().Level(), c.levelAfter);
    EXPECT_EQ(LevelsManager::Instance->currentLevel->levelId, c.levelAfter);
    // Fetched anew: the `ui` pointer from before the reload belongs to the old scene.
    EXPECT_TRUE(Shown(UIManager::Instance->HomeUI));
    EXPECT_EQ(UIManager::Instance->Levels_Stages.at(0).level->text(), std::to_string(c.levelAfter));
}

// In LastLevelStays only levels 0 and 1 exist, so the player stays on 1 but still gets the 7
// coins. In CoinsHoldAtTheLimit adding 25 to INT32_MAX - 10 would pass the limit by 15, and the
// total stops at INT32_MAX. The row names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MatchWinTest,
                         ::testing::Values(WinCase{"NextLevelAndCoins", 3, 25, 2, 25},
                                           WinCase{"NoCoinsChangesOnlyTheLevel", 3, 0, 2, 0},
                                           WinCase{"LastLevelStays", 2, 7, 1, 7},
                                           WinCase{"CoinsHoldAtTheLimit", 3, 25, 2, INT32_MAX, INT32_MAX - 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReportCase {
    const char* name;
    bool revived;
};

// Needs no constructor of its own: the default of three levels leaves a next level after the win.
class MatchReportTest : public MatchFlowTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(MatchReportTest, AWinReportsMissionsAndAchievementsOverTheLevelsLists) {
    // One mission per kind and the four reported achievements, in place of the day's draw and the authored list.
    MissionsManager* missions = MissionsManager::Instance;
    missions->CurrentMissions.clear();
    // Mission id sits at index id - 1, which the checks at the end rely on.
    for (int id = 1; id <= 8; ++id) missions->CurrentMissions.push_back({id, "m", 1, 1000, 10, 1000, 0, false, false});
    AchievementsManager* achievements = AchievementsManager::Instance;
    achievements->Achievements.clear();
    // The order here fixes the indexes 0 to 3 used in the last four checks.
    for (const char* id : {"kill-300-enemy", "open-250-door", "win-35-match", "collect-2000-goldbar"})
        achievements->Achievements.push_back({id, id, nullptr, "", 1000, 10, 0, false, false});
    Player::Instance->GotRevive = GetParam().revived;
    // The expected totals are taken from the level's own lists before the match starts, so they
    // follow the sample level if it changes.
    LevelTemp* level = LevelsManager::Instance->currentLevel.get();
    const int doors = static_cast<int>(level->doorsInGame.size());
    const int enemies = static_cast<int>(level->enemyCreaturesInGame.size());
    int coins = 0;
    for (const EnemyCreature* e : level->enemyCreaturesInGame) coins += e->coinsCount;
    // With a single door the first mission would expect 0, which a missing report would give as
    // well. The enemies are guarded for the same reason.
    ASSERT_GT(doors, 1);
    ASSERT_GT(enemies, 0);
    GameManager::Instance->StartGame();
    Win();
    // Nothing freed, exploded or broken in this match.
    const int expected[] = {doors - 1, 0, 0, 0, GetParam().revived ? 0 : 1, 1, enemies, coins};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(missions->CurrentMissions[id - 1].CurrentValue, expected[id - 1]) << id;
    EXPECT_EQ(achievements->Achievements[0].currentValue, enemies);
    EXPECT_EQ(achievements->Achievements[1].currentValue, doors);
    EXPECT_EQ(achievements->Achievements[2].currentValue, 1);
    EXPECT_EQ(achievements->Achievements[3].currentValue, coins);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchReportTest,
                         ::testing::Values(ReportCase{"WithoutRevive", false}, ReportCase{"AfterRevive", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFlowTest, ALossOffersARevivalThenOpensTheLoseScreenAndARevivalEventIsIgnored) {
    GameManager::Instance->StartGame();
    UIManager* ui = UIManager::Instance;
    // The event's flag tells a loss from a revival: false must open neither the revival offer nor
    // the lose screen, and true starts the loss.
    Player::Instance->OnPlayerLose.Invoke(false);
    game.Step();
    EXPECT_FALSE(Shown(ui->SaveMeUI));
    EXPECT_FALSE(Shown(ui->LoseUI));
    Player::Instance->OnPlayerLose.Invoke(true);
    game.Step(20);
    EXPECT_TRUE(Shown(ui->SaveMeUI));
    EXPECT_FALSE(Shown(ui->LoseUI));
    // The offer is left unanswered for 240 frames, after which the lose screen must have taken
    // over.
    game.Step(4 * 60);
    EXPECT_TRUE(Shown(ui->LoseUI));
    EXPECT_FALSE(Shown(ui->GameUI));
    // The interstitial that the lose screen asked for covers it until closed.
    game.Step(4 * 60);
    ASSERT_NE(engine::AdOverlay::Showing(), nullptr);
    ASSERT_TRUE(Press("ad_close_btn"));
    uint64_t before = GameManager::Instance->instanceId();  // by id: a new one may sit at the old address
    // Can be pressed only after the ad has been closed, since the ad covers the lose screen.
    ASSERT_TRUE(Press("retry_LoseUI_btn"));
    game.StepUntilLoaded();
    ASSERT_NE(GameManager::Instance->instanceId(), before);
    EXPECT_EQ(record().Level(), 1);
}

// The reload starts when the timer's milliseconds have passed: frames of
// 0.5 ms make whole milliseconds visible (one frame of latency allowed).
TEST_F(MatchFlowTest, EndGameWaitsItsDelayRoundedHalfToEven) {
    struct Case {
        float seconds;
        double milliseconds;
    };
    // The halves show the rounding: 1.5 goes up to 2, 2.5 down to 2 and 3.5 up to 4, each to the
    // even neighbour. 10.4 is no tie and goes to 10.
    const Case cases[] = {{0.f, 0}, {0.0015f, 2}, {0.0025f, 2}, {0.0035f, 4}, {0.0104f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each case needs a scene without a loading screen, or the loop below would stop at once.
        // The load at the end of the previous case provides it.
        ASSERT_FALSE(MainThreadManager::Instance->loadingShowing());
        const float start = engine::Time::realtimeSinceStartup();
        GameManager::Instance->EndGame(c.seconds);
        // -1 stands for not seen yet. The loop gives up after 100 frames of 0.5 ms, or 50 ms, far
        // beyond the longest delay of 10 ms.
        float shownAt = -1.f;
        for (int i = 0; i < 100 && shownAt < 0.f; ++i) {
            game.Step(1, 0.0005f);
            if (MainThreadManager::Instance->loadingShowing()) shownAt = engine::Time::realtimeSinceStartup();
        }
        ASSERT_GE(shownAt, 0.f);
        const double waited = (shownAt - start) * 1000.0;
        EXPECT_GE(waited, c.milliseconds - 1e-3);
        // One frame of 0.5 ms plus a little for float error. For 2.5 ms the wait must fall between
        // about 2 and 2.51 ms, so rounding up to 3 would fail.
        EXPECT_LE(waited, c.milliseconds + 0.51);
        game.StepUntilLoaded();
    }
}

}  // namespace
