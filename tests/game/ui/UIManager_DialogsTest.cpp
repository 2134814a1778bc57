/*
 * Drives the pop-up dialogs of the real game scene, both when the game raises them and when a test
 * asks for them. One test blocks file writes, changes the player record and watches the error
 * dialog, then lifts the block and reads the saved record back from disk. The other issues two
 * requests in a row to three kinds of dialog, answers by pressing the buttons, and collects the
 * callbacks that ran in one list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

bool ErrorShown() { return UIManager::Instance->error_GO->activeInHierarchy(); }

TEST(UIManagerDialogsTest, WhenSavesFailThePlayerIsToldOnceAndTheRecordIsSavedOnceTheyWork) {
    test::GameHarness game(std::vector<std::optional<LevelData>>{test::SampleLevel(0, 1), test::SampleLevel(1, 1)});
    // The disk fills before the first frame, which saves the record.
    auto full = std::make_unique<test::FileSizeLimit>(0);
    game.StepUntilLoaded();
    ASSERT_TRUE(ErrorShown());
    EXPECT_EQ(UIManager::Instance->error_text->text(),
              "Your progress cannot be saved right now. The device is full. Your progress is kept while the game runs "
              "and saved as soon as it can be; closing the game before then loses it.");
    // Closed by hand, so that a second report of the same trouble would be visible below.
    UIManager::Instance->error_GO->SetActive(false);

    PlayerData& record = GameManager::Instance->playerData;
    // The changed coins give the game something new to save while writing still fails.
    record.SetCoin(record.Coin() + 5);
    game.Step();
    EXPECT_FALSE(ErrorShown()) << "told twice";

    // Destroying the limit lets files grow again.
    full.reset();
    record.SetCoin(record.Coin() + 5);
    EXPECT_FALSE(ErrorShown());
    engine::SettingsStore reopened(game.dataDir());
    // Both additions must be in the file: 0 + 5 while writing failed, + 5 now, makes 10. No frame
    // is stepped after the last change, so the save has to be done by the time SetCoin returns.
    // The comma in the searched text keeps 100 from matching.
    EXPECT_NE(reopened.GetString("gameData").find("\"_coin\":10,"), std::string::npos) << reopened.GetString("gameData");
}

// The message dialogs take a second request and replace the first; the
// yes/no ones keep the first until it is answered.
TEST(UIManagerDialogsTest, ASecondRequestReplacesAMessageButNotAQuestion) {
    test::GameHarness game(std::vector<std::optional<LevelData>>{test::SampleLevel(0, 1)});
    game.StepUntilLoaded();
    UIManager* ui = UIManager::Instance;
    std::vector<std::string> ran;
    auto press = [&](const char* name) {
        game.Step(20);  // the dialog's opening
        return test::ui::Press(game.scene(), name, [&game](int frames) { game.Step(frames); });
    };
    // The callback runs long after this call has returned, so it holds its own copy of the text.
    // The list is held by reference and must outlive the dialogs.
    auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };

    ui->Error_Message("first", note("first"));
    ui->Error_Message("second", note("second"));
    EXPECT_EQ(ui->error_text->text(), "second");
    ASSERT_TRUE(press("error_btn"));
    EXPECT_FALSE(ui->error_GO->activeSelf());

    ui->Yes_No_Message("first?", note("yes first"), note("no first"));
    ui->Yes_No_Message("second?", note("yes second"), note("no second"));
    EXPECT_EQ(ui->YN_debug_text->text(), "first?");
    ASSERT_TRUE(press("no_btn"));
    EXPECT_FALSE(ui->YN_debug_GO->activeSelf());

    // The last argument picks the class frame to show, here index 2. The refused second request
    // asks for 0, so a frame at 0 would mean that it had leaked into the open dialog.
    ui->Yes_No_Shop_Message("buy?", note("buy"), nullptr, nullptr, 2);
    ui->Yes_No_Shop_Message("buy again?", note("buy again"), nullptr, nullptr, 0);
    EXPECT_EQ(ui->YN_shopUI_debug_text->text(), "buy?");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ui->classTypes_doYouWannaBuy[k]->activeSelf(), k == 2) << k;
    ASSERT_TRUE(press("yes_shopUI_btn"));
    EXPECT_FALSE(ui->YN_shopUI_debug_GO->activeSelf());
    // One callback per dialog, in the order answered. The replaced message's "first" is missing,
    // and so are both callbacks of the refused questions.
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "no first", "buy"}));
}

}  // namespace
