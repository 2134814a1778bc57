// Achievements in the real game scene: progress capped at the target, a
// claim through the screen that pays once, the counter, the stored form and
// what loading keeps of a stored text, and the "top-1" report.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementItemTemp.h"
#include "game/economy/AchievementsManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/economy/EconomyFixture.h"

using game::AchievementsManager;

namespace {

// The order is that of the authored list, and the tests lean on it: StoredForm pairs entry i with
// kIds[i], and index 2 below stands for "win-35-match" both in the list and in the screen's rows.
const char* const kIds[] = {"kill-300-enemy", "open-250-door", "win-35-match", "collect-2000-goldbar", "top-1"};

// The defaults describe an untouched achievement, so {} in a StoredForm list means no progress,
// not completed and not claimed.
struct Progress {
    int32_t current = 0;
    bool completed = false, claimed = false;
};

// The stored form, written out by hand: every member in order, only the progress filled in.
std::string StoredForm(const std::vector<Progress>& progress) {
    std::string out = "{\"achievements\":[";
    // Takes at most as many entries as kIds has, since kIds[i] is read without a check. {120} in
    // first place gives "kill-300-enemy" with "currentValue":120 and both flags false. Doubled
    // braces in the format are literal ones.
    for (size_t i = 0; i < progress.size(); ++i)
        out += fmt::format(
            "{}{{\"name\":\"\",\"id\":\"{}\",\"icon\":{{\"instanceID\":0}},\"description\":\"\",\"targetValue\":0,"
            "\"rewardValue\":0,\"currentValue\":{},\"isCompleted\":{},\"isClaimed\":{}}}",
            i ? "," : "", kIds[i], progress[i].current, progress[i].completed, progress[i].claimed);
    return out + "]}";
}

class AchievementsManagerTest : public test::EconomyFixture {
protected:
    AchievementsManager& achievements() { return *AchievementsManager::Instance; }
    // Hands out a reference into the manager's own list, so a test can set progress through it as
    // well as read it. An unknown id throws, which fails the running test at once instead of
    // giving back a dummy entry.
    AchievementsManager::Achievement& Get(const std::string& id) {
        for (auto& a : achievements().Achievements)
            if (a.id == id) return a;
        throw std::runtime_error("no achievement " + id);
    }
};

TEST_F(AchievementsManagerTest, TheAuthoredListHoldsEveryReportedIdWithAnIconAndAReward) {
    game.Step(2);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(achievements().Achievements.size(), std::size(kIds));
    for (size_t i = 0; i < std::size(kIds); ++i) {
        const auto& a = achievements().Achievements[i];
        EXPECT_EQ(a.id, kIds[i]);
        EXPECT_NE(a.icon, nullptr) << a.id;
        EXPECT_GT(a.targetValue, 0) << a.id;
        EXPECT_GT(a.rewardValue, 0) << a.id;
    }
}

TEST_F(AchievementsManagerTest, ProgressStopsAtTheTargetAndTheClaimPaysOnce) {
    game.StepUntilLoaded();
    // One short of the target, so that a report of 3 would reach 37 if it were not capped at 35.
    Get("win-35-match").currentValue = 34;
    achievements().UpdateProgress("win-35-match", 3);
    EXPECT_EQ(Get("win-35-match").currentValue, 35);
    EXPECT_TRUE(Get("win-35-match").isCompleted);
    // A further report on a completed entry, one with other letter case and one with an unknown id
    // must all leave the value at 35.
    achievements().UpdateProgress("win-35-match", 3);
    achievements().UpdateProgress("Win-35-Match", 3);  // ids are exact
    achievements().UpdateProgress("no-such-id", 3);
    EXPECT_EQ(Get("win-35-match").currentValue, 35);
    EXPECT_TRUE(achievements().Has_Achievements_Need_Claim());

    auto& data = game::GameManager::Instance->playerData;
    // Read before the claim, so the payment is checked as a difference and the starting balance
    // does not matter.
    const int32_t coins = data.Coin();
    game::UIManager::Instance->OpenAchievementUI();
    game.Step(2);
    ASSERT_EQ(achievements().achievementItemTemps.size(), std::size(kIds));
    // Row 2 belongs to the completed entry. Row 0, without progress, must have its button off.
    game::AchievementItemTemp* row = achievements().achievementItemTemps[2];
    EXPECT_TRUE(row->claim_btn->interactable());
    EXPECT_FALSE(achievements().achievementItemTemps[0]->claim_btn->interactable());
    EXPECT_EQ(game::UIManager::Instance->NumbOfAchievements->text(), "0 / 5");

    // Tapped twice, the row pays once: its button is off after the first.
    engine::LogCapture log;
    // Worked out once before the taps, so the second one lands on the same spot whatever the claim
    // changed in the row.
    const glm::vec2 button = test::ui::ScreenCenter(engine::RectTransform::Of(row->claim_btn->gameObject()));
    for (int tap = 0; tap < 2; ++tap) test::ui::Tap(button, [this](int frames) { game.Step(frames); });
    EXPECT_EQ(data.Coin(), coins + Get("win-35-match").rewardValue);
    EXPECT_TRUE(Get("win-35-match").isClaimed);
    EXPECT_TRUE(row->Claimed_go->activeSelf());
    EXPECT_FALSE(row->claim_btn->interactable());
    // The capture was opened just before the taps, so one vibration for two taps means the second
    // did nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Device > Vibrate"), 1);
    EXPECT_EQ(game::UIManager::Instance->NumbOfAchievements->text(), "1 / 5");
    // No save is called for here: the claim itself must have written the record, with only the
    // third entry filled in.
    EXPECT_EQ(store().GetString(AchievementsManager::AchievementsProgressKey),
              StoredForm({{}, {}, {35, true, true}, {}, {}}));
}

TEST_F(AchievementsManagerTest, LoadingKeepsTheProgressOfKnownIdsAndDropsTheRest) {
    // Seeded before the first frame, when the manager reads it. The four entries are an id the
    // game does not have, a good one that also carries a name and a target, one whose value has
    // the wrong type, and one already claimed.
    store().SetString(AchievementsManager::AchievementsProgressKey,
                      "{\"achievements\":[{\"id\":\"gone\",\"currentValue\":9},"
                      "{\"name\":\"x\",\"id\":\"kill-300-enemy\",\"targetValue\":1,\"currentValue\":120},"
                      "{\"id\":\"open-250-door\",\"currentValue\":\"many\"},"
                      "{\"id\":\"collect-2000-goldbar\",\"currentValue\":2000,\"isCompleted\":true,\"isClaimed\":true}]}");
    engine::LogCapture log;
    game.Step(2);
    EXPECT_EQ(Get("kill-300-enemy").currentValue, 120);
    EXPECT_EQ(Get("kill-300-enemy").targetValue, 300);  // authored values are not read
    EXPECT_EQ(Get("open-250-door").currentValue, 0);    // a damaged entry costs only itself
    EXPECT_TRUE(Get("collect-2000-goldbar").isClaimed);
    // An id the stored text does not mention keeps its authored progress.
    EXPECT_EQ(Get("win-35-match").currentValue, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "an entry could not be read"), 1);
    // Saving writes the whole authored list in its own order, so "gone" disappears and the damaged
    // entry is stored with 0.
    achievements().SaveAchievements();
    EXPECT_EQ(store().GetString(AchievementsManager::AchievementsProgressKey),
              StoredForm({{120}, {}, {}, {2000, true, true}, {}}));
}

TEST_F(AchievementsManagerTest, AnUnreadableTextIsKeptAsideAndProgressStartsFromTheAuthoredValues) {
    // Opened before the first frame, because the key of the copy is known only from the warning
    // logged while loading.
    engine::LogCapture log;
    // Valid JSON, but a list where the record is an object, so nothing in it can be matched to an
    // entry.
    store().SetString(AchievementsManager::AchievementsProgressKey, "[1,2]");
    game.Step(2);
    EXPECT_EQ(Get("kill-300-enemy").currentValue, 0);
    const std::string aside = test::KeptAside(log, AchievementsManager::AchievementsProgressKey);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(store().GetString(aside), "[1,2]");
}

}  // namespace
