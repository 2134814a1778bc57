#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

class GameManagerTest : public test::CoreFixture {
protected:
    GameManagerTest() { engine::SettingsStore::Open(dir.path()); }
    ~GameManagerTest() override { engine::SettingsStore::Open(dir.path() / "unused"); }
    GameManager* Create() { return engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
    std::string Stored() { return engine::SettingsStore::Instance().GetString("gameData"); }
    test::TempDir dir;
};

constexpr const char* kDefaultRecord =
    "{\"_name\":\"You\",\"_level\":1,\"_coin\":0,\"_life\":0,\"_key\":0,\"_selected_inventory_item\":0,"
    "\"_sound_effect\":true,\"_music\":true,\"_vibrate\":true,\"_inventory_items\":[0],\"_last_time_app_closed\":\"\"}";

}  // namespace

TEST_F(GameManagerTest, FirstLaunchStoresTheDefaultRecordOnTheFirstFrame) {
    Create();
    EXPECT_FALSE(engine::SettingsStore::Instance().HasKey("gameData"));
    Step();
    EXPECT_EQ(Stored(), kDefaultRecord);
    // The write went to disk: a fresh store over the same folder sees it.
    engine::SettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetString("gameData"), kDefaultRecord);
}

TEST_F(GameManagerTest, SettersSaveOnlyOnChangeButTheInventorySetterAlwaysSaves) {
    GameManager* gm = Create();
    Step();
    struct Case {
        const char* name;
        std::function<void(PlayerData&)> change;
        bool saves;
    };
    const Case cases[] = {
        {"same coin", [](PlayerData& p) { p.SetCoin(0); }, false},
        {"other coin", [](PlayerData& p) { p.SetCoin(5); }, true},
        {"same name by content", [](PlayerData& p) { p.SetName(std::string("Y") + "ou"); }, false},
        {"other level", [](PlayerData& p) { p.SetLevel(2); }, true},
        {"same flag", [](PlayerData& p) { p.SetMusic(true); }, false},
        {"same inventory list", [](PlayerData& p) { p.SetInventoryItems(p.InventoryItems()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int raised = 0;
        auto id = gm->OnGameDataChanged.Add([&] { ++raised; });
        engine::SettingsStore::Instance().DeleteKey("gameData");
        c.change(gm->playerData);
        EXPECT_EQ(raised, c.saves ? 1 : 0);
        EXPECT_EQ(engine::SettingsStore::Instance().HasKey("gameData"), c.saves);
        gm->OnGameDataChanged.Remove(id);
    }
}

TEST_F(GameManagerTest, StoredRecordsLoadWithDefaultsForMissingMembersAndBadTextKeepsDefaults) {
    struct Case {
        const char* stored;
        int level;
        bool vibrate;
    };
    const Case cases[] = {
        {"{\"_level\":7,\"_unknown\":3}", 7, true},       // older record without _vibrate, newer member ignored
        {"{\"_level\":4,\"_vibrate\":false}", 4, false},
        {"not json", 1, true},
        {"{\"_level\":\"seven\"}", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::SettingsStore::Instance().SetString("gameData", c.stored);
        GameManager* gm = Create();
        EXPECT_EQ(gm->playerData.Level(), c.level);
        EXPECT_EQ(gm->playerData.Vibrate(), c.vibrate);
        engine::GameObject::DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(GameManagerTest, StateSetterRaisesOnlyOnChangeAndPauseStampsTheCloseTime) {
    GameManager* gm = Create();
    Step();
    std::vector<GameManager::GameState> seen;
    gm->OnGameStateChanged.Add([&](GameManager::GameState s) { seen.push_back(s); });
    gm->SetGameState(GameManager::GameState::lobby);
    gm->SetGameState(GameManager::GameState::game);
    gm->SetGameState(GameManager::GameState::game);
    EXPECT_EQ(seen, (std::vector<GameManager::GameState>{GameManager::GameState::game}));

    scene->SendApplicationPause(true);
    EXPECT_FALSE(gm->playerData.LastTimeAppClosed().empty());
    EXPECT_NE(Stored().find(gm->playerData.LastTimeAppClosed()), std::string::npos);
}
