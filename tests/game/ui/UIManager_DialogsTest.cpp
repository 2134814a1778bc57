#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/FileSizeLimit.h"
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
    UIManager::Instance->error_GO->SetActive(false);

    PlayerData& record = GameManager::Instance->playerData;
    record.SetCoin(record.Coin() + 5);
    game.Step();
    EXPECT_FALSE(ErrorShown()) << "told twice";

    full.reset();
    record.SetCoin(record.Coin() + 5);
    EXPECT_FALSE(ErrorShown());
    engine::SettingsStore reopened(game.dataDir());
    EXPECT_NE(reopened.GetString("gameData").find("\"_coin\":10,"), std::string::npos) << reopened.GetString("gameData");
}

}  // namespace
