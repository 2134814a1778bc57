// The leaderboard in the real game scene: the player record drives the
// player's entry, the stored record is read on the first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/LeaderboardItemTemp.h"
#include "game/economy/LeaderboardManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/game/GameHarness.h"

using namespace game;
using Board = std::vector<LeaderboardManager::Leaderboard>;
using Clock = std::chrono::system_clock;

namespace {

// Keeps a stored board from counting as expired, so a test sees the board it seeded and not a new
// one.
constexpr const char* kFarFuture = "12/31/2099 10:00:00";

// The score that puts the player at `playerRank` on a StoredBoard from `top`.
int ScoreAt(int playerRank, int top = 10000) { return top - 10 * (playerRank - 1) + 5; }

// A stored board of `rivals` rivals scored from `top` down by 10, with the
// player at `playerRank` (1-based) scoring between its neighbours.
std::string StoredBoard(int rivals, int playerRank, int top = 10000, const std::string& refresh = kFarFuture) {
    LeaderboardManager::LeaderboardWrapper stored;
    // Rival i scores top - 10 * i, which leaves a gap of 10 between neighbours for the player's
    // score to fall into.
    for (int i = 0; i < rivals; ++i) stored.leaderboard.push_back({i + 1, fmt::format("Rival{}", i), top - 10 * i, false});
    // With top 10000 and rank 2 this is 9995, between Rival0 at 10000 and Rival1 at 9990.
    const int score = ScoreAt(playerRank, top);
    // playerRank must lie between 1 and rivals + 1, otherwise the insert position is outside the
    // list. The last value puts the player at the end.
    stored.leaderboard.insert(stored.leaderboard.begin() + (playerRank - 1), {playerRank, "You", score, true});
    stored.LastRefreshTime = refresh;
    return engine::ToJson(stored);
}

// Copies the entries without the player's, in board order, so the score checks are not upset by
// the player's own score.
Board Rivals(const LeaderboardManager& board) {
    Board rivals;
    std::copy_if(board.Leaderboards.begin(), board.Leaderboards.end(), std::back_inserter(rivals),
                 [](const auto& e) { return !e.IsPlayer; });
    return rivals;
}

// Runs the scene with a single level. `board` is null until Launch, or the test itself, fills it
// in after the first frames, so it must not be used before that.
class LeaderboardTest : public ::testing::Test {
protected:
    LeaderboardTest() : game({test::SampleLevel(0, 1)}) {}
    // The first frames, with a stored board and coins set beforehand.
    void Launch(const std::string& stored, int coins) {
        // The stored text and the coins both have to be in place before any frame runs: the board
        // is read on the first one, and the player's entry takes its score from the coins.
        engine::SettingsStore::Instance().SetString(LeaderboardManager::LeaderboardKey, stored);
        GameManager::Instance->playerData.SetCoin(coins);
        game.StepUntilLoaded();
        board = LeaderboardManager::Instance;
    }
    // Opens a second store on the game's data directory, so the checks see what has reached that
    // directory and not merely what the running store holds in memory.
    std::string StoredText() const { return engine::SettingsStore(game.dataDir()).GetString("leaderboard_progress"); }

    test::GameHarness game;
    LeaderboardManager* board = nullptr;
};

TEST_F(LeaderboardTest, ANewBoardIsMadeARivalAFrameAboveThePlayerWhoEndsLast) {
    engine::SettingsStore::Instance().SetString(LeaderboardManager::LeaderboardKey, "");
    GameManager::Instance->playerData.SetCoin(1200);
    // Few enough frames to catch the board half built. The 60 after them are more than the 49
    // rivals need at one a frame.
    game.Step(3);
    board = LeaderboardManager::Instance;
    EXPECT_LE(board->Leaderboards.size(), 3u) << "one rival per frame";
    game.Step(60);

    // The 49 rivals and the player.
    ASSERT_EQ(board->Leaderboards.size(), 50u);
    EXPECT_EQ(board->GetPlayerRank(), 50);
    std::set<std::string> names;
    // Ranks must run from 1 to 50 without a gap while scores never rise from one entry to the
    // next. Rivals score from the player's 1200 up to, but not including, 10000 more, which is why
    // the player ends last.
    for (size_t i = 0; i < board->Leaderboards.size(); ++i) {
        const auto& entry = board->Leaderboards[i];
        EXPECT_EQ(entry.rank, static_cast<int>(i + 1));
        if (i > 0) {
            EXPECT_GE(board->Leaderboards[i - 1].score, entry.score);
        }
        if (entry.IsPlayer) continue;
        EXPECT_GE(entry.score, 1200);
        EXPECT_LT(entry.score, 11200);
        // The set drops repeats, so 49 names in it prove that no two rivals share one.
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), 49u) << "each rival has a name of its own";
    const auto refresh = board->refresh_Leaderboards_Time;
    ASSERT_TRUE(refresh);
    // The board lasts 72 hours. The clock is not pinned in this test, so up to a minute may pass
    // between making the board and this check.
    EXPECT_NEAR(std::chrono::duration<double>(*refresh - Clock::now()).count(), 72 * 3600.0, 60.0);
    const std::string text = StoredText();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(text.rfind("{\"leaderboard\":[{\"rank\":1,\"name\":\"", 0), 0u) << text;
    EXPECT_NE(text.find(",{\"rank\":50,\"name\":\"You\",\"score\":1200,\"IsPlayer\":true}],\"LastRefreshTime\":\""),
              std::string::npos)
        << text;
    // The last colon followed by a quote opens the refresh time, since the colons inside the time
    // are followed by digits. Skipping those 2 characters leaves the 19 of a text like "12/31/2099
    // 10:00:00".
    const std::string refreshText = text.substr(text.rfind(":\"") + 2, 19);
    // The text has no fractions of a second, so the time in memory is cut to whole seconds before
    // comparing.
    EXPECT_EQ(engine::ParseUniversalDateTime(refreshText), std::chrono::floor<std::chrono::seconds>(*refresh));
}

TEST_F(LeaderboardTest, AnExpiredBoardIsMadeAgain) {
    // The player leads this small board, so a size of 50 and rank 50 afterwards can only come from
    // a new one.
    Launch(StoredBoard(3, 1, 10000, "01/01/2020 00:00:00"), 500);
    game.Step(60);
    ASSERT_EQ(board->Leaderboards.size(), 50u);
    EXPECT_EQ(board->GetPlayerRank(), 50);
    EXPECT_FALSE(board->Leaderboards_Needs_Refresh());
}

TEST_F(LeaderboardTest, ADamagedBoardIsKeptAsideAndANewOneMade) {
    const std::string damaged = "{\"leaderboard\":7,\"LastRefreshTime\":";
    // The warning is logged during Launch, so the capture must be open before it.
    engine::LogCapture log;
    Launch(damaged, 500);
    game.Step(60);
    ASSERT_EQ(board->Leaderboards.size(), 50u);
    std::string aside;
    // The name stands between single quotes here: the copy starts after the opening quote and ends
    // before the closing one. KeptAside in EconomyFixture.h looks for double quotes and would not
    // find it.
    for (const engine::LogEntry& e : log.Entries())
        if (const size_t at = e.message.find("'leaderboard_progress.unread-"); at != std::string::npos)
            aside = e.message.substr(at + 1, e.message.find('\'', at + 1) - at - 1);
    ASSERT_FALSE(aside.empty()) << "a warning names where the text was kept";
    EXPECT_EQ(engine::SettingsStore(game.dataDir()).GetString(aside), damaged);
}

TEST_F(LeaderboardTest, ThePlayersEntryFollowsTheCoinsAndIsStoredAsItChanges) {
    Launch(StoredBoard(1, 2, 900), 0);
    PlayerData& data = GameManager::Instance->playerData;
    // 1000 passes Rival0 at 900. No frame runs before the text is read, so the new order must be
    // stored within the call itself.
    data.SetCoin(1000);
    EXPECT_EQ(StoredText(),
              "{\"leaderboard\":[{\"rank\":1,\"name\":\"You\",\"score\":1000,\"IsPlayer\":true},"
              "{\"rank\":2,\"name\":\"Rival0\",\"score\":900,\"IsPlayer\":false}],\"LastRefreshTime\":\"12/31/2099 10:00:00\"}");
    // Spending lowers the rank at once; a tie keeps the earlier order.
    data.SetCoin(900);
    // At 1000 the player was already ahead of Rival0, so the tie at 900 leaves the player first.
    EXPECT_EQ(board->GetPlayerRank(), 1);
    data.SetCoin(100);
    EXPECT_EQ(board->GetPlayerRank(), 2);
    data.SetName("Night Owl");
    EXPECT_NE(StoredText().find("{\"rank\":2,\"name\":\"Night Owl\",\"score\":100,\"IsPlayer\":true}"), std::string::npos);
}

TEST(LeaderboardManagerTest, RivalsAreReshuffledAroundThePlayerOnlyAfterAnHourAway) {
    struct Case {
        Clock::duration away;
        int coins;
        bool reshuffled;
    };
    // The rivals are stored at 50000 down to 49520, outside every range a reshuffle can give here:
    // 5000 to 35000 around 20000 coins, and 0 to 18000 around 3000. Old and new scores therefore
    // cannot be confused.
    const std::vector<Case> cases = {
        {std::chrono::minutes(30), 20000, false},
        {std::chrono::hours(2), 20000, true},
        {std::chrono::hours(2), 3000, true},
    };
    for (const Case& c : cases) {
        // A new scene for each case, because the time away is judged at start-up. Everything
        // seeded below must be set before the first frame.
        test::GameHarness run({test::SampleLevel(0, 1)});
        engine::SettingsStore::Instance().SetString(LeaderboardManager::LeaderboardKey, StoredBoard(49, 50, 50000));
        PlayerData& data = GameManager::Instance->playerData;
        data.SetCoin(c.coins);
        data.SetLastTimeAppClosed(engine::FormatDateTime(Clock::now() - c.away));
        run.StepUntilLoaded();
        const LeaderboardManager* board = LeaderboardManager::Instance;
        const Board rivals = Rivals(*board);
        ASSERT_EQ(rivals.size(), 49u);
        bool anyZero = false;
        for (const auto& rival : rivals) {
            if (!c.reshuffled) {
                // The lowest stored rival is the 49th, at 50000 - 10 * 48 = 49520.
                EXPECT_GE(rival.score, 49520) << "kept";
                continue;
            }
            EXPECT_GE(rival.score, std::max(0, c.coins - 15000)) << c.coins;
            EXPECT_LT(rival.score, c.coins + 15000) << c.coins;
            anyZero |= rival.score == 0;
        }
        // From 3000 coins about two in five draws fall below 0 and show 0.
        EXPECT_EQ(anyZero, c.reshuffled && c.coins < 15000) << c.coins;
        // Equal neighbours pass, since the comparison is strict.
        EXPECT_TRUE(std::is_sorted(board->Leaderboards.begin(), board->Leaderboards.end(),
                                   [](const auto& a, const auto& b) { return a.score > b.score; }));
    }
}

TEST(LeaderboardManagerTest, TheScreenListsTheBoardWithMedalsAndScrollsToThePlayer) {
    struct Case {
        int rank;
        float position;
    };
    // The position runs from 1 at the top of the list to 0 at the bottom, so rank r of 50 belongs
    // at 1 - (r - 1) / 49. Rank 25 gives 1 - 24 / 49, about 0.51.
    for (const Case& c : {Case{1, 1.f}, Case{25, 1.f - 24.f / 49.f}, Case{50, 0.f}}) {
        test::GameHarness run({test::SampleLevel(0, 1)});
        engine::SettingsStore::Instance().SetString(LeaderboardManager::LeaderboardKey, StoredBoard(49, c.rank));
        // The coins must equal the score on the stored board, because the player's entry follows
        // them. For rank 25 that is 9765, between rivals at 9770 and 9760; any other amount could
        // move the player to another rank.
        GameManager::Instance->playerData.SetCoin(ScoreAt(c.rank));
        run.StepUntilLoaded();
        UIManager* ui = UIManager::Instance;
        ui->OpenLeaderboardUI();
        run.Step(3);
        ASSERT_TRUE(ui->LeaderboardUI->activeSelf());
        EXPECT_EQ(ui->currentRank_txt->text(), fmt::format("Current Rank : {}", c.rank));
        EXPECT_NEAR(ui->LeaderboardView->verticalNormalizedPosition(), c.position, 1e-3f) << c.rank;
        const auto& rows = LeaderboardManager::Instance->leaderboardItemTemps;
        ASSERT_EQ(rows.size(), 50u);
        // The first three rows each show their own medal and no plain rank. The fourth shows the
        // plain rank and no medal.
        for (int k = 0; k < 4; ++k) {
            const LeaderboardItemTemp& row = *rows[k];
            EXPECT_EQ(row.rank_txt->text(), std::to_string(k + 1));
            EXPECT_EQ(row.rank_bg->activeSelf(), k == 3) << "plain rank only below the top three";
            for (int m = 0; m < 3; ++m) EXPECT_EQ(row.top_three[m]->activeSelf(), m == k) << k;
        }
        EXPECT_TRUE(rows[c.rank - 1]->IsPlayer->activeSelf());
        EXPECT_EQ(rows[c.rank - 1]->name_txt->text(), "You");
        // A row that is not the player's: the first one, or the second when the player holds the
        // first.
        EXPECT_FALSE(rows[c.rank == 1 ? 1 : 0]->IsPlayer->activeSelf());
    }
}

TEST(LeaderboardManagerTest, FirstPlaceAtStartUpReportsTopOne) {
    for (const int rank : {1, 2}) {
        test::GameHarness run({test::SampleLevel(0, 1)});
        engine::SettingsStore::Instance().SetString(LeaderboardManager::LeaderboardKey, StoredBoard(5, rank));
        GameManager::Instance->playerData.SetCoin(ScoreAt(rank));
        // Replaces the authored list before the first frame, so that entry 0 is the reported id
        // and starts from 0. Rank 2 is the counterexample that must leave it there.
        AchievementsManager::Instance->Achievements = {{"Top of the board", "top-1", nullptr, "", 1, 100}};
        run.StepUntilLoaded();
        EXPECT_EQ(AchievementsManager::Instance->Achievements[0].currentValue, rank == 1 ? 1 : 0) << rank;
    }
}

}  // namespace
