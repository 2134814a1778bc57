/*
 * Drives the game manager over a settings store in a temporary folder and checks what is kept
 * under "gameData" and which events are raised. A loaded record can be read as soon as the manager
 * is created, but the first save comes with the first frame, so the tests create, then step, then
 * compare. The process-wide store shows what the manager wrote, while a second store opened over
 * the same folder shows what reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

class GameManagerTest : public test::CoreFixture {
protected:
    GameManagerTest() { engine::SettingsStore::Open(dir.path()); }
    // The process-wide store outlives the fixture, so it is pointed at another folder before the
    // next test opens its own. The dir member is still alive here, since members are destroyed
    // after this body.
    ~GameManagerTest() override { engine::SettingsStore::Open(dir.path() / "unused"); }
    GameManager* Create() { return engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
    // Reads the process-wide store, so this alone does not prove that anything is on disk.
    std::string Stored() { return engine::SettingsStore::Instance().GetString("gameData"); }
    test::TempDir dir;
};

// Compared as plain text, so the order of the members and the absence of spaces matter as much as
// the values.
constexpr const char* kDefaultRecord =
    "{\"_name\":\"You\",\"_level\":1,\"_coin\":0,\"_life\":0,\"_key\":0,\"_selected_inventory_item\":0,"
    "\"_sound_effect\":true,\"_music\":true,\"_vibrate\":true,\"_inventory_items\":[0],\"_last_time_app_closed\":\"\"}";

}  // namespace

TEST_F(GameManagerTest, FirstLaunchStoresTheDefaultRecordOnTheFirstFrame) {
    Create();
    // Creating the manager writes nothing by itself; the save must come from the step below.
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
    // The cases share one manager and run in order, so "same" means equal to the value at that
    // moment. The name is put together at run time, so the setter has to compare contents and not
    // addresses.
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
        // With the key removed first, its presence after the change shows that this very change
        // saved.
        engine::SettingsStore::Instance().DeleteKey("gameData");
        c.change(gm->playerData);
        EXPECT_EQ(raised, c.saves ? 1 : 0);
        EXPECT_EQ(engine::SettingsStore::Instance().HasKey("gameData"), c.saves);
        // The listener refers to the local counter of this pass, so it has to go before the
        // counter does.
        gm->OnGameDataChanged.Remove(id);
    }
}

TEST_F(GameManagerTest, AStoredRecordKeepsEveryMemberThatReadsAndSetsItsTextAside) {
    // A player at level 57 with 9,120 coins; each case damages one thing.
    const std::string good =
        "{\"_name\":\"Ann\",\"_level\":57,\"_coin\":9120,\"_life\":3,\"_key\":2,\"_selected_inventory_item\":4,"
        "\"_sound_effect\":true,\"_music\":false,\"_vibrate\":false,\"_inventory_items\":[0,4],"
        "\"_last_time_app_closed\":\"\"}";
    // Replaces the first match only. The searched text must occur in the good record: otherwise
    // find gives npos and replace throws.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string stored;
        const char* unread;  // the member the warning names; null when all of it reads
        int level, coin, life;
        bool vibrate;
    };
    // Damage costs just the member it hits: with NaN for the life, the _vibrate behind it still
    // reads false. 4294967296 is 2 to the 32nd, which cut to 32 bits would give 0, the same as the
    // default, so there the warning is what tells a refusal from a wrap. The cut-short text ends
    // right after "_life":, so level and coins survive while life and vibrate fall back to 0 and
    // true. A member that is absent or unknown is no damage and gives no warning.
    const Case cases[] = {
        {"intact", good, nullptr, 57, 9120, 3, false},
        {"older record without _vibrate", "{\"_level\":7,\"_unknown\":3}", nullptr, 7, 0, 0, true},
        {"whole number written 2.0", with("\"_key\":2", "\"_key\":2.0"), nullptr, 57, 9120, 3, false},
        {"level as text", with("\"_level\":57", "\"_level\":\"57\""), "_level", 1, 9120, 3, false},
        {"flag as number", with("\"_vibrate\":false", "\"_vibrate\":1"), "_vibrate", 57, 9120, 3, true},
        {"null list", with("[0,4]", "null"), "_inventory_items", 57, 9120, 3, false},
        {"coins beyond 32 bits", with("9120", "4294967296"), "_coin", 57, 0, 3, false},
        {"NaN", with("\"_life\":3", "\"_life\":NaN"), "not one whole JSON object", 57, 9120, 0, false},
        {"cut short", good.substr(0, good.find(",\"_life\"") + 9), "not one whole JSON object", 57, 9120, 0, true},
        {"not JSON at all", "not json", "not one whole JSON object", 1, 0, 0, true},
    };
    auto& store = engine::SettingsStore::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record and any set-aside copy from the previous case before the new text is
        // put on disk.
        store.DeleteAll();
        store.SetString("gameData", c.stored);
        ASSERT_TRUE(store.Save());
        // Must be in place before the manager is created, so that a warning given while the record
        // loads is caught.
        engine::LogCapture log;
        GameManager* gm = Create();
        EXPECT_EQ(gm->playerData.Level(), c.level);
        EXPECT_EQ(gm->playerData.Coin(), c.coin);
        EXPECT_EQ(gm->playerData.Life(), c.life);
        EXPECT_EQ(gm->playerData.Vibrate(), c.vibrate);
        Step();  // the first frame saves the record it runs on

        // Opened after the step, so it reads the files as the first frame left them.
        engine::SettingsStore reopened(dir.path());
        const auto entries = log.Entries();
        const bool warned = std::any_of(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.level == engine::LogLevel::Warning && e.message.find("'gameData'") != std::string::npos;
        });
        if (!c.unread) {
            EXPECT_FALSE(warned);
            // The continue skips the clean-up at the end of the loop, so the manager is destroyed
            // here as well; otherwise it would still be there when the next case creates its own.
            engine::GameObject::DestroyImmediate(&gm->gameObject());
            continue;
        }
        // One warning covers the whole record, and the same line must also name the member or the
        // reason.
        ASSERT_EQ(log.Count(engine::LogLevel::Warning, "Stored record 'gameData'"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.unread), 1);
        // The warning names the key the original text is kept under, and the
        // store holds it there, unchanged, on disk.
        std::string message;
        for (const auto& e : entries)
            if (e.message.find("Stored record 'gameData'") != std::string::npos) message = e.message;
        // Finds the opening quote of the key. With it at 20 and the closing quote at 45, the
        // substring below starts at 21 and takes 45 - 20 - 1 = 24 characters, leaving out both
        // quotes.
        const size_t at = message.find("'gameData.unread-");
        ASSERT_NE(at, std::string::npos) << message;
        const std::string key = message.substr(at + 1, message.find('\'', at + 1) - at - 1);
        EXPECT_EQ(reopened.GetString(key), c.stored);
        EXPECT_EQ(reopened.GetString("gameData"), Stored());
        engine::GameObject::DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(GameManagerTest, StateSetterRaisesOnlyOnChangeAndPauseStampsTheCloseTime) {
    GameManager* gm = Create();
    Step();
    std::vector<GameManager::GameState> seen;
    gm->OnGameStateChanged.Add([&](GameManager::GameState s) { seen.push_back(s); });
    // Raises nothing, which shows that the manager is already in the lobby after its first frame.
    gm->SetGameState(GameManager::GameState::lobby);
    gm->SetGameState(GameManager::GameState::game);
    gm->SetGameState(GameManager::GameState::game);
    EXPECT_EQ(seen, (std::vector<GameManager::GameState>{GameManager::GameState::game}));

    scene->SendApplicationPause(true);
    // An empty stamp would be found in any text, so the search in the stored record below means
    // something only together with this check. No step runs in between: the pause itself saves.
    EXPECT_FALSE(gm->playerData.LastTimeAppClosed().empty());
    EXPECT_NE(Stored().find(gm->playerData.LastTimeAppClosed()), std::string::npos);
}
