// Daily missions in the real game scene: the draw and its stored form, the
// scaled targets, progress, claims through the screen, the countdown and
// the redraw after 24 hours.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DateTimeText.h"
#include "engine/ui/Text.h"
#include "game/economy/MissionItemTemp.h"
#include "game/economy/MissionsManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/economy/EconomyFixture.h"

using namespace std::chrono_literals;
using game::MissionsManager;
using Mission = MissionsManager::Mission;

namespace {

// The stored form, written out by hand: members in their order, compact.
std::string StoredForm(const std::vector<Mission>& missions, const std::string& next) {
    std::string out = "{\"current_missions\":[";
    for (size_t i = 0; i < missions.size(); ++i) {
        const Mission& m = missions[i];
        // The description goes in without JSON escaping, so the comparison holds only for texts
        // free of quotes and backslashes. The flags print as true and false, and doubled braces
        // are literal ones.
        out += fmt::format(
            "{}{{\"ID\":{},\"Description\":\"{}\",\"MinValue\":{},\"MaxValue\":{},\"RewardValue\":{},"
            "\"TargetValue\":{},\"CurrentValue\":{},\"isCompleted\":{},\"IsClaimed\":{}}}",
            i ? "," : "", m.ID, m.Description, m.MinValue, m.MaxValue, m.RewardValue, m.TargetValue, m.CurrentValue,
            m.isCompleted, m.IsClaimed);
    }
    return out + "],\"LastRefreshTime\":\"" + next + "\"}";
}

// A mission as it looks after a draw, with its target already in the text. Drawn(7, 4, 10, 40) is
// kind 7 at 4 of 10, worth 40 coins and reading "Task 7 of 10". It is neither completed nor
// claimed, even when current equals target.
Mission Drawn(int32_t id, int32_t current, int32_t target, int32_t reward) {
    Mission m;
    m.ID = id;
    m.Description = fmt::format("Task {} of {}", id, target);
    m.MinValue = 1;
    m.MaxValue = 100;
    m.RewardValue = reward;
    m.TargetValue = target;
    m.CurrentValue = current;
    return m;
}

TEST(MissionTargetTest, TargetsGrowWithTheShareOfLevelsReached) {
    struct Case {
        int32_t level, levels, min, max, drawn, target;
    };
    // The draw is multiplied by level / levels, with a share of at least a tenth, then rounded and
    // raised to the smallest target. In the last case a tenth of 6 is 0.6, which rounds to 1 and
    // is raised to 2.
    const Case cases[] = {
        {30, 100, 10, 20, 14, 10},  // 4.2 -> 4, raised to the smallest target
        {99, 100, 10, 20, 15, 15},  // 14.85 -> 15
        {0, 100, 1, 40, 30, 3},     // never below a tenth of the draw
        {100, 100, 1, 40, 37, 37},
        {50, 100, 1, 20, 5, 2},     // 2.5: halves go to the even neighbour
        {50, 100, 1, 20, 7, 4},     // 3.5 -> 4
        {7, 0, 2, 8, 6, 2},         // no level records: the first tenth
    };
    for (const Case& c : cases) {
        Mission m;
        m.MinValue = c.min;
        m.MaxValue = c.max;
        EXPECT_EQ(m.ScaledTarget(c.level, c.levels, c.drawn), c.target) << c.level << "/" << c.levels << " " << c.drawn;
    }
}

TEST(MissionCountdownTest, ShowsHoursMinutesAndSecondsOfWhatIsLeft) {
    // Fractions of a second are cut off and not rounded, so 999 ms already shows zero. Whole days
    // are dropped from the hours, so 25 hours show as 01.
    EXPECT_EQ(MissionsManager::CountdownText(23h + 59min + 59s), "23:59:59");
    EXPECT_EQ(MissionsManager::CountdownText(1s), "00:00:01");
    EXPECT_EQ(MissionsManager::CountdownText(999ms), "00:00:00");
    EXPECT_EQ(MissionsManager::CountdownText(25h + 1min + 1s), "01:01:01");  // the hours part of a day and more
}

// The fixture pins the clock at kNow, so the times of draws and reminders can be compared exactly.
// The helpers look everything up anew at each call and so show the state after the latest frame.
class MissionsManagerTest : public test::EconomyFixture {
protected:
    MissionsManager& missions() { return *MissionsManager::Instance; }
    std::string Stored() { return store().GetString(MissionsManager::SaveKey); }
    std::string TimeText() { return game::UIManager::Instance->time_text->text(); }
};

TEST_F(MissionsManagerTest, AFirstLaunchDrawsFiveTemplatesAndStoresThemWithTheNextDrawAndItsReminder) {
    engine::LogCapture log;
    game.Step(2);
    const auto& drawn = missions().CurrentMissions;
    ASSERT_EQ(drawn.size(), 5u);
    std::set<std::string> texts;
    for (const Mission& m : drawn) {
        // '@' is where a template takes its target. A drawn mission must have the number in its
        // place, while the templates checked further down must keep theirs for later draws.
        EXPECT_EQ(m.Description.find('@'), std::string::npos) << m.Description;
        EXPECT_NE(m.Description.find(std::to_string(m.TargetValue)), std::string::npos) << m.Description;
        EXPECT_GE(m.TargetValue, m.MinValue);
        EXPECT_LE(m.TargetValue, m.MaxValue);
        texts.insert(m.Description);
    }
    EXPECT_EQ(texts.size(), 5u);  // no template twice
    for (const Mission& t : missions().AllMissions) EXPECT_NE(t.Description.find('@'), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "New active missions set."), 1);

    // The record must match the missions in memory member for member, with the next draw a full
    // day after the pinned time.
    EXPECT_EQ(Stored(), StoredForm(drawn, engine::FormatDateTime(kNow + 24h)));
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const auto& reminder = notifications.scheduled()[0];
    EXPECT_EQ(reminder.title, "We miss you!");
    EXPECT_EQ(reminder.text, "New missions have arrived!");
    EXPECT_EQ(reminder.largeIcon, "icon_0");
    // The reminder's time is in whole seconds since the epoch and falls on the very moment of the
    // next draw.
    EXPECT_EQ(reminder.fireTime, std::chrono::duration_cast<std::chrono::seconds>((kNow + 24h).time_since_epoch()).count());
    // The reminder's id is stored under a name of its own, next to the missions and not inside
    // their record.
    EXPECT_EQ(store().GetString("notifications"),
              fmt::format("{{\"Notifications\":[{{\"uid\":\"24_reward\",\"notification_ID\":{}}}]}}", reminder.id));
}

TEST_F(MissionsManagerTest, ProgressCompletesAtTheTargetAndAClaimPaysOnceForTheKind) {
    // Loading comes first, since it draws a set of its own that the next line replaces.
    game.StepUntilLoaded();
    missions().CurrentMissions = {Drawn(7, 4, 10, 40), Drawn(7, 0, 6, 70), Drawn(1, 0, 3, 30)};
    // Both missions of kind 7 receive the whole 7: 4 + 7 is cut to 10, and 0 + 7 to 6. Kind 1 is
    // untouched.
    missions().UpdateProgress(7, 7);
    missions().UpdateProgress(7, 5);  // ignored: both are completed
    EXPECT_EQ(missions().CurrentMissions[0].CurrentValue, 10);
    EXPECT_EQ(missions().CurrentMissions[1].CurrentValue, 6);
    EXPECT_TRUE(missions().CurrentMissions[0].isCompleted && missions().CurrentMissions[1].isCompleted);
    EXPECT_FALSE(missions().CurrentMissions[2].isCompleted);
    EXPECT_TRUE(missions().Has_Missions_Need_Claim());
    game::UIManager::Instance->OpenHomeUI();
    EXPECT_TRUE(game::UIManager::Instance->open_MissionUI_btn.notify->activeSelf());

    auto& data = game::GameManager::Instance->playerData;
    data.SetVibrate(false);  // a claim vibrates whatever the setting
    const int32_t coins = data.Coin();
    game::UIManager::Instance->OpenMissionUI();
    game.Step(2);
    ASSERT_EQ(missions().missionItemTemps.size(), 3u);
    // Rows follow the order of the missions: row 0 is completed, row 2 is not.
    EXPECT_TRUE(missions().missionItemTemps[0]->complete_btn->activeSelf());
    EXPECT_FALSE(missions().missionItemTemps[2]->complete_btn->activeSelf());

    engine::LogCapture log;
    ASSERT_TRUE(Press("complete_btn"));
    // One press claims both missions of kind 7 but pays only the first one's 40, without the
    // other's 70.
    EXPECT_EQ(data.Coin(), coins + 40);
    EXPECT_TRUE(missions().CurrentMissions[0].IsClaimed && missions().CurrentMissions[1].IsClaimed);
    EXPECT_FALSE(missions().Has_Missions_Need_Claim());
    EXPECT_FALSE(game::UIManager::Instance->open_MissionUI_btn.notify->activeSelf());  // the lobby dot
    for (auto* row : {missions().missionItemTemps[0], missions().missionItemTemps[1]})
        EXPECT_TRUE(row->Claimed_go->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Device > Vibrate"), 1);
    // Each of the two missions logs its claim, while the press vibrates once.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Mission Claimed: "), 2);
    EXPECT_EQ(Stored(), StoredForm(missions().CurrentMissions, engine::FormatDateTime(kNow + 24h)));

    // The claimed overlay covers both claim buttons of the kind.
    ASSERT_TRUE(Press("complete_btn"));
    EXPECT_EQ(data.Coin(), coins + 40);
}

TEST_F(MissionsManagerTest, TheCountdownRunsEverySecondAndTheSetIsRedrawnWhenItEnds) {
    game.Step();  // the draw
    // The pinned clock stands still while frames run, so the test moves it by hand. Frames make
    // the ticks happen, and the wall clock decides what they show.
    engine::WallClock::Pin(kNow + 1s);
    game.Step(130);  // the first tick comes 2 s after start
    EXPECT_EQ(TimeText(), "23:59:59");
    engine::WallClock::Pin(kNow + 24h - 1s);
    game.Step(65);
    EXPECT_EQ(TimeText(), "00:00:01");

    // Gives the old set some progress, so that the zeros checked after the redraw mean something.
    missions().UpdateProgress(missions().CurrentMissions[0].ID, 1000);
    // Opened after the first draw, so only the redraw is counted.
    engine::LogCapture log;
    // Exactly the stored moment: the redraw is due when nothing is left, not a second later.
    engine::WallClock::Pin(kNow + 24h);
    game.Step(65);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "New active missions set."), 1);
    // The next period is counted from the moment of the redraw.
    EXPECT_EQ(missions().refresh_Missions_Time, kNow + 48h);
    for (const Mission& m : missions().CurrentMissions) EXPECT_EQ(m.CurrentValue, 0);
    // The first reminder came due with the draw; the new one waits a day.
    EXPECT_EQ(notifications.displayed().size(), 1u);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    // The stored list must hold the new reminder alone, without the id of the one already shown.
    EXPECT_EQ(store().GetString("notifications"),
              fmt::format("{{\"Notifications\":[{{\"uid\":\"24_reward\",\"notification_ID\":{}}}]}}",
                          notifications.scheduled()[0].id));
}

TEST(MissionsStartUpTest, AStoredSetIsKeptUntilItsMomentAndRedrawnAfterIt) {
    const auto kNow = test::kEconomyNow;
    struct Case {
        const char* what;
        std::vector<Mission> stored;
        // Counted from the pinned time. A draw sets its next moment 24 hours ahead, so -24h
        // belongs to a set drawn 48 hours ago.
        std::chrono::hours next;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a set for today", {Drawn(6, 1, 2, 40)}, 5h, true},
        {"the app away for two days", {Drawn(6, 2, 2, 40)}, -24h, false},
        {"a record without missions", {}, 5h, false},
    };
    for (const Case& c : cases) {
        // Does by hand what EconomyFixture does for the other tests, and in the same order: the
        // clock and the notification service must be in place before the scene is built.
        test::UseNotifications();
        test::GameHarness run(test::TenLevels());
        auto& store = engine::SettingsStore::Instance();
        const std::string text = StoredForm(c.stored, engine::FormatDateTime(kNow + c.next));
        store.SetString(MissionsManager::SaveKey, text);
        engine::LogCapture log;
        run.Step(2);
        MissionsManager& m = *MissionsManager::Instance;
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "New active missions set."), c.kept ? 0 : 1) << c.what;
        if (c.kept) {
            EXPECT_EQ(m.CurrentMissions.size(), 1u) << c.what;
            // A kept set also keeps its moment; starting the app does not begin a new day for it.
            EXPECT_EQ(m.refresh_Missions_Time, kNow + c.next) << c.what;
        } else {
            EXPECT_EQ(m.CurrentMissions.size(), 5u) << c.what;
            EXPECT_EQ(m.refresh_Missions_Time, kNow + 24h) << c.what;
            EXPECT_NE(store.GetString(MissionsManager::SaveKey), text) << c.what;
        }
    }
    // The pin outlives the scenes, so it is released here for the tests that follow. The loop uses
    // only EXPECT checks, so a failed one does not skip this line.
    engine::WallClock::Pin(std::nullopt);
}

TEST_F(MissionsManagerTest, AnUnreadableRecordIsKeptAsideAndANewSetDrawn) {
    engine::LogCapture log;
    // Well-formed JSON, but with a number where the list of missions belongs.
    store().SetString(MissionsManager::SaveKey, "{\"current_missions\":7}");
    game.Step(2);
    EXPECT_EQ(missions().CurrentMissions.size(), 5u);
    EXPECT_EQ(store().GetString(test::KeptAside(log, MissionsManager::SaveKey)), "{\"current_missions\":7}");
}

TEST_F(MissionsManagerTest, ADamagedMissionCostsOnlyItself) {
    std::string text = StoredForm({Drawn(6, 1, 2, 40)}, engine::FormatDateTime(kNow + 5h));
    // The first bracket opens the mission list, so the damaged entry lands ahead of the good one
    // and reading has to go on past it.
    text.insert(text.find('[') + 1, "{\"ID\":\"six\"},");
    engine::LogCapture log;
    store().SetString(MissionsManager::SaveKey, text);
    game.Step(2);
    ASSERT_EQ(missions().CurrentMissions.size(), 1u);
    EXPECT_EQ(missions().CurrentMissions[0].ID, 6);
    // The stored moment still stands, which shows that the set was not redrawn.
    EXPECT_EQ(missions().refresh_Missions_Time, kNow + 5h);
    // The whole text is set aside even though one of its missions was loaded.
    EXPECT_EQ(store().GetString(test::KeptAside(log, MissionsManager::SaveKey)), text);
}

TEST_F(MissionsManagerTest, TheTargetOfAKindIsThatOfItsLastDrawnMission) {
    game.Step(2);
    missions().CurrentMissions = {Drawn(7, 0, 10, 40), Drawn(7, 0, 6, 70)};
    // The second of the two missions decides, although its target is the smaller. A kind missing
    // from the set gives -1.
    EXPECT_EQ(missions().GetTargetValueOfMission(7), 6);
    EXPECT_EQ(missions().GetTargetValueOfMission(3), -1);
}

}  // namespace
