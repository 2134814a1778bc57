/*
 * Drives the interface of the loaded game scene with button presses, touches and the back key, and
 * checks which screens are shown and how they are stacked in OpenedUI. The lobby is the bottom
 * entry of that stack, and the back key removes menus above it before it asks about leaving. Other
 * tests cover pausing, the saved record, the level bar and the check of player names. The fixture
 * keeps a pointer to the current UIManager, which must be fetched again after each scene reload.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalDeviceServices.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/economy/MissionsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

using Levels = std::vector<std::optional<LevelData>>;

class UIManagerTest : public ::testing::Test {
protected:
    // Takes the levels as a parameter because the scene is loaded right here; a derived fixture
    // cannot change them afterwards.
    explicit UIManagerTest(Levels levels = {test::SampleLevel(0, 1), test::SampleLevel(1, 1)}) : game(levels) {
        StepUntilLoaded();
        ui = UIManager::Instance;
    }
    // Use this instead of the harness's own method whenever a reload is expected: the reload
    // creates a new UIManager and `ui` has to follow it.
    void StepUntilLoaded() {
        game.StepUntilLoaded();
        ui = UIManager::Instance;
    }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    // Holds the key for one frame and then releases it, so that a second call counts as a new
    // press and not as the same key still held.
    void Back() {
        engine::Input::InjectKey(engine::Key::Escape, true);
        game.Step();
        engine::Input::InjectKey(engine::Key::Escape, false);
        // Lets a dialog that opened finish its opening animation.
        game.Step(20);
    }
    // False for null as well as for an inactive object.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

    test::GameHarness game;
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, TheLobbyOpensAloneOnTheStackWithTheHomeButtonSelected) {
    EXPECT_FALSE(MainThreadManager::Instance->loadingShowing());
    EXPECT_EQ(ui->OpenedUI, std::vector<engine::GameObject*>{ui->HomeUI});
    EXPECT_TRUE(Shown(ui->HomeUI));
    EXPECT_TRUE(Shown(ui->BottomBar));
    EXPECT_FALSE(Shown(ui->GameUI));
    EXPECT_TRUE(ui->open_HomeUI_btn.selected);
    EXPECT_FALSE(ui->open_ShopUI_btn.selected);
}

TEST_F(UIManagerTest, BackKeyWalksTheStackDownToTheExitQuestion) {
    // A fresh device for this test, so a quit request does not reach the others.
    auto owned = std::make_unique<engine::LocalDeviceServices>();
    // Kept before ownership moves to DeviceServices, to read the quit flag later. It is not to be
    // used once another device is installed at the end of the test.
    engine::LocalDeviceServices* device = owned.get();
    engine::DeviceServices::SetCurrent(std::move(owned));
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    // Pressing the button of the screen already on top must not stack it twice: the shop appears
    // once in the list below.
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    ASSERT_TRUE(Press("open_MissionUI_btn"));
    EXPECT_EQ(ui->OpenedUI, (std::vector<engine::GameObject*>{ui->HomeUI, ui->ShopUI, ui->MissionUI}));
    EXPECT_TRUE(Shown(ui->HomeUI)) << "the lobby stays under every menu screen";
    EXPECT_FALSE(Shown(ui->ShopUI));
    EXPECT_TRUE(ui->open_MissionUI_btn.selected);
    EXPECT_FALSE(ui->open_HomeUI_btn.selected);

    // Removes the missions screen, so the shop beneath it is shown and its button selected again.
    Back();
    EXPECT_TRUE(Shown(ui->ShopUI));
    EXPECT_FALSE(Shown(ui->MissionUI));
    EXPECT_TRUE(ui->open_ShopUI_btn.selected);
    EXPECT_FALSE(ui->open_MissionUI_btn.selected);
    Back();
    EXPECT_EQ(ui->OpenedUI, std::vector<engine::GameObject*>{ui->HomeUI});
    EXPECT_FALSE(Shown(ui->ShopUI));
    EXPECT_TRUE(ui->open_HomeUI_btn.selected);
    // Reaching the lobby does not ask yet; only a further press, with nothing left above the
    // lobby, brings the question.
    EXPECT_FALSE(Shown(ui->YN_debug_GO));
    Back();
    EXPECT_TRUE(Shown(ui->YN_debug_GO));
    EXPECT_EQ(ui->YN_debug_text->text(), "Do you want to exit the game?");
    ASSERT_TRUE(Press("no_btn"));
    EXPECT_FALSE(Shown(ui->YN_debug_GO));
    EXPECT_TRUE(Shown(ui->HomeUI));
    EXPECT_FALSE(device->quitRequested());

    Back();
    ASSERT_TRUE(Press("yes_btn"));
    EXPECT_TRUE(device->quitRequested()) << "yes on the exit question quits the app";
    // Puts in a device without a quit request, so the flag raised here does not reach later tests.
    engine::DeviceServices::SetCurrent(std::make_unique<engine::LocalDeviceServices>());
}

TEST_F(UIManagerTest, EveryMenuScreenOpensFromItsButtonAndClosesToTheLobby) {
    struct Case {
        const char* open;
        // A pointer to member and not an object, so that the screen is looked up through `ui` when
        // the case runs.
        engine::GameObject* UIManager::*screen;
        const char* close;
    };
    const Case cases[] = {
        {"open_ShopUI_btn", &UIManager::ShopUI, "close_ShopUI_btn"},
        {"open_LeaderboardUI_btn", &UIManager::LeaderboardUI, "close_LeaderboardUI_btn"},
        {"open_AchievementUI_btn", &UIManager::AchievementUI, "close_AchievementUI_btn"},
        {"open_MissionUI_btn", &UIManager::MissionUI, "close_MissionUI_btn"},
        {"open_SettingUI_btn", &UIManager::SettingUI, "close_SettingUI_btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        ASSERT_TRUE(Press(c.open));
        EXPECT_TRUE(Shown(ui->*c.screen));
        EXPECT_EQ(ui->OpenedUI.back(), ui->*c.screen);
        // The frame rate is checked after one more frame, which lets the interface react to the
        // screen that was just opened or closed.
        game.Step();
        EXPECT_EQ(engine::Time::targetFrameRate(), UIManager::kStillMenuFrameRate) << "a still menu draws less often";
        ASSERT_TRUE(Press(c.close));
        EXPECT_FALSE(Shown(ui->*c.screen));
        EXPECT_EQ(ui->OpenedUI.back(), ui->HomeUI);
        game.Step();
        EXPECT_EQ(engine::Time::targetFrameRate(), UIManager::kFrameRate);
    }
}

TEST_F(UIManagerTest, ATouchBesideAMenuPanelDoesNotStartTheMatch) {
    // Press, drag and release at a screen point, as a finger aiming would.
    const auto touch = [this](glm::vec2 at) {
        engine::Input::InjectPointerDown(0, at);
        game.Step(2);
        engine::Input::InjectPointerMove(0, at + glm::vec2(0.f, -40.f));
        game.Step(2);
        engine::Input::InjectPointerUp(0, at + glm::vec2(0.f, -40.f));
        game.Step(2);
    };
    // Three pixels from either edge and at 45 percent of the height, the touch falls beside the
    // menu panel rather than on it.
    const float height = static_cast<float>(engine::Screen::height()) * 0.45f;
    const glm::vec2 leftMargin{3.f, height}, rightMargin{static_cast<float>(engine::Screen::width()) - 3.f, height};
    for (const char* open : {"open_ShopUI_btn", "open_LeaderboardUI_btn", "open_AchievementUI_btn",
                             "open_MissionUI_btn", "open_SettingUI_btn"}) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(Press(open));
        touch(leftMargin);
        touch(rightMargin);
        EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::lobby);
        Back();
        EXPECT_EQ(ui->OpenedUI.back(), ui->HomeUI);
        // Runs on after the menu has closed, to catch a touch that was kept back and acts only
        // once the lobby is on top.
        game.Step(2);
        EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::lobby)
            << "a touch held off while the menu was open does not start the match later";
    }
    // With the lobby screen on top the same touch starts the match.
    touch(leftMargin);
    // Also the counterproof for the loop: the same touch at the same point can start a match, so
    // the open menu was what held it off before.
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::game);
}

TEST_F(UIManagerTest, CoinCountersFollowThePlayerRecord) {
    // No frame is stepped before the counters are read, so they have to change within this call
    // and not in a later update.
    GameManager::Instance->playerData.SetCoin(1234);
    for (engine::Text* counter : {ui->Coins_HomeUI_Text, ui->Coins_ShopUI_Text, ui->Coins_UpgradeUI_Text})
        EXPECT_EQ(counter->text(), "1234");
}

TEST_F(UIManagerTest, TheMissionsDotShowsWhenTheLobbyOpensWithAMissionToClaim) {
    EXPECT_FALSE(Shown(ui->open_MissionUI_btn.notify));
    MissionsManager::Instance->CurrentMissions.push_back({6, "Win a match", 1, 1, 50, 1, 1, true, false});
    // The mission was added straight to the list; opening the lobby again is the moment at which
    // the dot is expected to be worked out.
    ASSERT_TRUE(Press("open_HomeUI_btn"));
    EXPECT_TRUE(Shown(ui->open_MissionUI_btn.notify));
}

TEST_F(UIManagerTest, DuringAMatchTheBackKeyAsksOnceAndNoEndsNothing) {
    GameManager::Instance->StartGame();
    game.Step();
    Back();
    // The second press finds the question already open and must leave it there, neither closing it
    // nor ending the match.
    Back();
    ASSERT_TRUE(Shown(ui->YN_debug_GO));
    EXPECT_EQ(ui->YN_debug_text->text(), "Do you want to go to the lobby?");
    // The match stands still behind the question; the dialog itself has opened.
    EXPECT_TRUE(GameManager::Instance->IsMatchPaused());
    const double asked = engine::Time::timeAsDouble();
    game.Step(30);
    // An exact comparison is right here: a stopped clock adds nothing, so the two readings must be
    // the same number.
    EXPECT_EQ(engine::Time::timeAsDouble(), asked);
    // The dialog finishes its animation while game time stands still, so the animation must not
    // depend on that clock.
    EXPECT_FALSE(ui->YN_debug_Anim->isPlaying()) << "the dialog's opening ran to its end";
    ASSERT_TRUE(Press("no_btn"));
    EXPECT_FALSE(GameManager::Instance->IsMatchPaused());
    game.Step(30);
    // The 30 frames must bring well over 0.4 seconds of game time, which a clock that is still
    // stopped or barely moving could not do.
    EXPECT_GT(engine::Time::timeAsDouble(), asked + 0.4) << "the match runs again after No";
    EXPECT_FALSE(MainThreadManager::Instance->loadingShowing());
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::game);
    EXPECT_TRUE(Shown(ui->GameUI));
}

TEST_F(UIManagerTest, LosingTheFocusSavesAndPausesTheMatchUntilItComesBack) {
    GameManager::Instance->StartGame();
    game.Step(5);
    // Sent through the scene, the way the platform reports that the app has gone to the
    // background.
    game.scene().SendApplicationPause(true);
    // Saved to disk before anything else: a second reader of the folder sees it.
    engine::SettingsStore reader(game.dataDir());
    EXPECT_NE(reader.GetString("gameData").find(GameManager::Instance->playerData.LastTimeAppClosed()), std::string::npos);
    // Needed beside the search above: looking for an empty string succeeds in any text, so a
    // closing time that was never set would pass there.
    EXPECT_FALSE(GameManager::Instance->playerData.LastTimeAppClosed().empty());
    const double left = engine::Time::timeAsDouble();
    game.Step(30);
    EXPECT_EQ(engine::Time::timeAsDouble(), left);
    game.scene().SendApplicationPause(false);
    game.Step(30);
    EXPECT_GT(engine::Time::timeAsDouble(), left + 0.4);
}

TEST_F(UIManagerTest, ConfirmingTheLobbyQuestionEndsTheMatchWithoutReward) {
    uint64_t before = GameManager::Instance->instanceId();  // by id: a new one may sit at the old address
    // Gives the match something to lose. The record must still hold 0 coins after the reload,
    // where a win would have paid out the 40.
    GameManager::Instance->collected_Coins = 40;
    GameManager::Instance->StartGame();
    game.Step();
    Back();
    ASSERT_TRUE(Press("yes_btn"));
    game.Step();
    EXPECT_TRUE(MainThreadManager::Instance->loadingShowing());
    // The fixture's own version, which also points `ui` at the new scene's manager.
    StepUntilLoaded();
    ASSERT_NE(GameManager::Instance->instanceId(), before) << "the scene was reloaded";
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::lobby);
    EXPECT_EQ(GameManager::Instance->playerData.Level(), 1);
    EXPECT_EQ(GameManager::Instance->playerData.Coin(), 0);
    EXPECT_TRUE(Shown(UIManager::Instance->HomeUI));
}

// Levels 0..5: level 5 has gift items, level 6 a boss in its second stage, level 7 both.
Levels EventLevels() {
    Levels levels;
    for (int id = 0; id < 8; ++id) levels.push_back(test::SampleLevel(id, 2));
    levels[5]->GiftItems.push_back({GiftItem::GiftType::Coin, 100, "coin"});
    auto& bossStage = levels[6]->StagesData[1];
    bossStage.EnemyBosses.push_back(bossStage.EnemyCreatures.at(0));
    levels[7]->GiftItems.push_back({GiftItem::GiftType::Life, 1, "life"});
    levels[7]->StagesData[0].EnemyBosses.push_back(levels[7]->StagesData[0].EnemyCreatures.at(0));
    return levels;
}

class LevelBarTest : public UIManagerTest {
protected:
    // The levels go to the base constructor, since that is where the scene is loaded.
    LevelBarTest() : UIManagerTest(EventLevels()) {}
};

TEST_F(LevelBarTest, CellsShowTheNextLevelsWithGiftAndBossEvents) {
    GameManager::Instance->playerData.SetLevel(4);
    // Redraws the bar by hand, because the level was changed after the lobby had been set up.
    ui->Initialize_Levels_Bar();
    enum Look { Plain, Gift, Boss };
    struct Case {
        const char* label;
        Look look;
    };
    // Boss wins over gift; a cell past the last record is plain.
    const Case cases[] = {{"4", Plain}, {"5", Gift}, {"6", Boss}, {"7", Boss}, {"8", Plain}};
    // Stops the test before the loop indexes the cells, should the bar have another number of
    // them.
    ASSERT_EQ(ui->Levels_Stages.size(), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].label);
        const UIManager::Level_Progress_Stage& cell = ui->Levels_Stages[k];
        EXPECT_EQ(cell.level->text(), cases[k].label);
        EXPECT_EQ(Shown(cell.BG), cases[k].look == Plain);
        // The background and the event icon exclude each other: a plain cell shows the first, the
        // other cells the second.
        EXPECT_EQ(Shown(&cell.event_->gameObject()), cases[k].look != Plain);
        EXPECT_EQ(Shown(cell.RaysEffect), cases[k].look == Gift);
        EXPECT_EQ(Shown(cell.DangerEffect), cases[k].look == Boss);
        const engine::Sprite* sprite =
            cases[k].look == Gift ? ui->GiftSpriteEvent : cases[k].look == Boss ? ui->BossSpriteEvent : nullptr;
        // A plain cell must also have its sprite cleared to null, so that no picture from an
        // earlier drawing remains behind the hidden icon.
        EXPECT_EQ(cell.event_->sprite(), sprite);
    }
}

TEST_F(LevelBarTest, CellsCountOnPastTheLastWholeNumberOfTheRecord) {
    GameManager::Instance->playerData.SetLevel(INT32_MAX);
    ui->Initialize_Levels_Bar();
    const auto& cells = ui->Levels_Stages;
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0].level->text(), "2147483647");
    // One past INT32_MAX must be counted in a wider type. In 32 bits the sum would overflow, which
    // is undefined for signed numbers and often shows as a negative value.
    EXPECT_EQ(cells[1].level->text(), "2147483648");
    EXPECT_TRUE(Shown(cells[1].BG));
}

// IsValidName is static and works on the text alone, so no scene is loaded here.
TEST(UIManagerNameTest, NamesAreCheckedForLengthThenCharacters) {
    const std::string length =
        "Wrong name, please check\n\n*Name must be between 2 and 20 characters\n\n"
        "*Only English letters, numbers, and marks are allowed\n\n*Ensure there are no special characters.";
    const std::string characters =
        "Wrong name, please check\n\n*Only English letters, numbers are allowed\n\n*No special characters.";
    struct Case {
        std::string name;
        bool valid;
        std::string message;
    };
    // The limits are tried on both sides: 2 and 20 characters pass, 1 and 21 fail. The emoji shows
    // how length is counted: as one character it would get the length message, but as two units it
    // passes that check and fails on the characters.
    const Case cases[] = {
        {"Al", true, ""},
        {"abcdefghijklmnopqrst", true, ""},
        {"Hi there!", true, ""},
        {"A", false, length},
        {"abcdefghijklmnopqrstu", false, length},
        {"back\\slash", false, characters},
        {"Ren\xC3\xA9", false, characters},
        {"\xF0\x9F\x98\x80", false, characters},  // one emoji: two UTF-16 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand so that a valid name has to clear the message; one left untouched
        // would still read "stale".
        std::string message = "stale";
        EXPECT_EQ(UIManager::IsValidName(c.name, message), c.valid);
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
