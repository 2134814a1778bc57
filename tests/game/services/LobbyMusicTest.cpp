// The lobby's quiet loop: it plays in the lobby, gives way to the match's
// music and follows the Music switch.
#include <gtest/gtest.h>

#include "content/audio/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "game/economy/TutorialManager.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

class LobbyMusicTest : public ::testing::Test {
protected:
    LobbyMusicTest() : game({test::SampleLevel(0, 1), test::SampleLevel(1, 1)}) { game.StepUntilLoaded(); }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    static engine::AudioSource& Music() { return *SoundManager::Instance->musicSource; }
    static bool Playing(const char* track) {
        return Music().isPlaying() && Music().clip() && Music().clip()->name() == track;
    }
    test::GameHarness game;
};

TEST_F(LobbyMusicTest, TheLobbyPlaysItsLoopUntilTheMatchMusicTakesOver) {
    EXPECT_TRUE(Playing(content::kLobbyMusicClip));
    EXPECT_TRUE(Music().loop());
    EXPECT_GT(Music().volume(), 0.f);
    ASSERT_NE(game.StartMatch(), nullptr);
    EXPECT_TRUE(Playing("Music_1")) << "the level's own track";
    game.Step(30);
    EXPECT_TRUE(Playing("Music_1")) << "the lobby loop stays away during the match";
}

TEST_F(LobbyMusicTest, TheMusicSwitchSilencesTheLobbyAndBringsItBack) {
    // The first hint is done with, as a player does before going into the
    // settings; it would otherwise come up over the screen while it waits.
    TutorialManager::Instance->CompleteTutorialStepManual(1);
    ASSERT_TRUE(Press("open_SettingUI_btn"));
    ASSERT_TRUE(Press("Music_btn"));
    EXPECT_FALSE(GameManager::Instance->playerData.Music());
    EXPECT_EQ(Music().volume(), 0.f);
    // As after a scene reload with the music off: nothing starts it.
    Music().Stop();
    game.Step(30);
    EXPECT_FALSE(Music().isPlaying());

    ASSERT_TRUE(Press("Music_btn"));
    game.Step(10);
    EXPECT_TRUE(Playing(content::kLobbyMusicClip));
    EXPECT_FLOAT_EQ(Music().volume(), 0.15f);
}

}  // namespace
