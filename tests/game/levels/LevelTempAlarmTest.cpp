/*
 * Runs a whole game on a small level and checks the alarm: how long it stays on, what switches it
 * off and how the siren fades. The fixture builds the harness, takes the current level from
 * LevelsManager and enters the game state, because the countdown stands still in other states.
 * Each test then alternates calls on the level with Step, which advances the frames at 60 a
 * second, and reads timer, lamps, screen effect and siren volume.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Animation.h"
#include "game/enemies/AlarmTemp.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/ui/UIManager.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

// A level of one stage with nothing that raises the alarm by itself.
LevelData QuietLevel() {
    LevelData level = test::SampleLevel(1, 2);
    for (StageData& stage : level.StagesData) {
        stage.EnemyCreatures.clear();
        stage.securityCameras.clear();
    }
    return level;
}

class LevelTempAlarmTest : public ::testing::Test {
protected:
    LevelTempAlarmTest() : game({QuietLevel()}) {
        // The level pointer is read after these frames, when LevelsManager has a current level to
        // hand out.
        game.Step(2);
        level = LevelsManager::Instance->currentLevel.get();
        GameManager::Instance->SetGameState(GameManager::GameState::game);
        game.Step();
    }
    engine::AudioSource& siren() { return *level->alarmAudioSource; }
    // Whether every lamp of every stage is lit and the screen effect shows
    // (true), or all are out (false).
    bool AllSignals(bool on) const {
        for (const StageTemp* stage : level->stagesInGame)
            for (const AlarmTemp* lamp : stage->alarmsInGame)
                if (lamp->active != on) return false;
        // A level without stages fails for both values of on, so the lamp loop cannot pass by
        // having nothing to look at.
        return !level->stagesInGame.empty() && UIManager::Instance->AlarmEffect->gameObject().activeSelf() == on;
    }

    test::GameHarness game;
    LevelTemp* level = nullptr;
};

TEST_F(LevelTempAlarmTest, RepeatedDetectionKeepsTheAlarmOnUntilThreeSecondsAfterTheLast) {
    ASSERT_NE(level, nullptr);
    // Each call restarts the three seconds, so 120 frames of calls keep the alarm on and do not
    // add up to a longer one.
    for (int frame = 0; frame < 120; ++frame) {
        level->TurnAlarmOn(3.f);
        game.Step();
        ASSERT_TRUE(level->alarmActive) << frame;
    }
    EXPECT_TRUE(AllSignals(true));
    // 3 s at 60 frames a second, less the frame that already counted.
    game.Step(178);
    EXPECT_TRUE(level->alarmActive);
    // Frame 179 after the last call is still on. Two more reach 181, one past the nominal 180,
    // which leaves room for rounding in the summed frame times.
    game.Step(2);
    EXPECT_FALSE(level->alarmActive);
    EXPECT_TRUE(AllSignals(false));
}

TEST_F(LevelTempAlarmTest, TimerRunsOnlyInTheGameState) {
    level->TurnAlarmOn(3.f);
    GameManager::Instance->SetGameState(GameManager::GameState::lobby);
    // 400 frames are well over the 180 that would end the alarm, yet the timer must still hold its
    // full value.
    game.Step(400);
    EXPECT_TRUE(level->alarmActive);
    EXPECT_FLOAT_EQ(level->alarmTimer, 3.f);
    GameManager::Instance->SetGameState(GameManager::GameState::game);
    game.Step(181);
    EXPECT_FALSE(level->alarmActive);
}

TEST_F(LevelTempAlarmTest, WinOrLossSwitchesTheAlarmOffAndIgnoresNewCalls) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        level->TurnAlarmOn(3.f);
        game.Step();
        ASSERT_TRUE(level->alarmActive);
        win ? Player::Instance->SetIsPlayerWin(true) : Player::Instance->SetIsPlayerLose(true);
        game.Step();
        EXPECT_FALSE(level->alarmActive);
        // The win or loss flag is still set here, so the call must leave the alarm off.
        level->TurnAlarmOn(3.f);
        EXPECT_FALSE(level->alarmActive);
        // Clearing the flag lets the second pass, the loss, switch the alarm on again.
        win ? Player::Instance->SetIsPlayerWin(false) : Player::Instance->SetIsPlayerLose(false);
    }
}

TEST_F(LevelTempAlarmTest, SirenFadesInFromSilenceAndOutToAStop) {
    ASSERT_TRUE(siren().clip());
    EXPECT_TRUE(siren().loop());
    EXPECT_FALSE(siren().isPlaying());

    level->TurnAlarmOn(10.f);
    EXPECT_TRUE(siren().isPlaying());
    // The first step of the fade runs in the frame it starts.
    EXPECT_NEAR(siren().volume(), LevelTemp::kSirenVolume / 6.f, 1e-4f);
    // The fade-in takes six frames: one has run, two more make 3/6, and the next four go one past
    // the end.
    game.Step(2);
    EXPECT_NEAR(siren().volume(), LevelTemp::kSirenVolume / 2.f, 1e-4f);
    game.Step(4);
    EXPECT_FLOAT_EQ(siren().volume(), LevelTemp::kSirenVolume);
    EXPECT_FALSE(level->fadeSequence);

    level->TurnAlarmOff();
    // The fade-out takes twelve frames, twice as long as the fade-in: 11/12 is left after the
    // first and 6/12 after five more. The siren keeps playing until the volume reaches zero.
    EXPECT_NEAR(siren().volume(), LevelTemp::kSirenVolume * 11.f / 12.f, 1e-4f);
    game.Step(5);
    EXPECT_NEAR(siren().volume(), LevelTemp::kSirenVolume / 2.f, 1e-4f);
    EXPECT_TRUE(siren().isPlaying());
    game.Step(7);
    EXPECT_FLOAT_EQ(siren().volume(), 0.f);
    EXPECT_FALSE(siren().isPlaying());
    EXPECT_FALSE(level->fadeSequence);
}

TEST_F(LevelTempAlarmTest, SwitchingBackOnDuringTheFadeOutEndsWithTheSirenAtFullVolume) {
    level->TurnAlarmOn(10.f);
    game.Step(8);
    level->TurnAlarmOff();
    game.Step(5);
    level->TurnAlarmOn(10.f);
    // Thirty frames outlast both fades, so a fade-out left running from the earlier call would
    // show up here as a silent or stopped siren.
    game.Step(30);
    EXPECT_TRUE(level->alarmActive);
    EXPECT_TRUE(siren().isPlaying());
    EXPECT_FLOAT_EQ(siren().volume(), LevelTemp::kSirenVolume);
}

}  // namespace
