// Every button of the interface clicks when pressed, through the sound
// manager, dialogs included (their listeners are replaced on each opening).
#include <gtest/gtest.h>

#include "content/ui/InterfaceSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/ButtonSound.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

class ButtonSoundTest : public ::testing::Test {
protected:
    ButtonSoundTest() : game({test::SampleLevel(0, 1), test::SampleLevel(1, 1)}) { game.StepUntilLoaded(); }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    // Clicks sounding right now.
    static int Clicks() {
        // Counts the audio sources on the sound manager's object that are playing the click clip,
        // so two overlapping clicks give 2. The clip is checked for null before its name is read.
        int count = 0;
        for (auto* source : SoundManager::Instance->gameObject().GetComponents<engine::AudioSource>())
            count += source->isPlaying() && source->clip() && source->clip()->name() == content::ui::kClickClip;
        return count;
    }
    test::GameHarness game;
};

TEST_F(ButtonSoundTest, EveryButtonOfTheInterfaceHasTheClick) {
    const auto buttons = UIManager::Instance->gameObject().GetComponentsInChildren<engine::Button>(true);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(buttons.size(), 20u);
    for (engine::Button* button : buttons) {
        auto* sound = button->gameObject().GetComponent<ButtonSound>();
        // Asserts rather than expects, since the next lines read through the pointer; the message
        // names the button that lacks its sound.
        ASSERT_NE(sound, nullptr) << button->gameObject().name();
        ASSERT_NE(sound->clip, nullptr) << button->gameObject().name();
        EXPECT_EQ(sound->clip->name(), content::ui::kClickClip);
    }
}

TEST_F(ButtonSoundTest, PressingClicksOnceUnlessTheButtonIsDisabledOrEffectsAreOff) {
    ASSERT_TRUE(Press("open_SettingUI_btn"));
    EXPECT_EQ(Clicks(), 1) << "the lobby's gear";
    // Lets the click run out, so that the next count starts from zero and cannot include this one.
    game.Step(10);
    EXPECT_EQ(Clicks(), 0) << "the click is short";

    // A dialog's OK hides the dialog in its own listener, and its listeners
    // are replaced each time it opens: it still clicks.
    UIManager::Instance->Error_Message("test");
    // Gives the dialog time to open before its button is pressed.
    game.Step(20);
    ASSERT_TRUE(Press("error_btn"));
    EXPECT_EQ(Clicks(), 1) << "the dialog's OK";
    game.Step(10);

    engine::Button* save = test::ui::FindButton(game.scene(), "SaveSetting_btn");
    ASSERT_NE(save, nullptr);
    // Press reports that the press was made, not that the button reacted, so it must succeed here
    // too. The silence then comes from the disabled state and not from a missed button.
    save->SetInteractable(false);
    ASSERT_TRUE(Press("SaveSetting_btn"));
    EXPECT_EQ(Clicks(), 0) << "a disabled button is silent";
    // Enabled again so that the effects switch is the only thing left that can silence the last
    // press.
    save->SetInteractable(true);

    GameManager::Instance->playerData.SetSoundEffect(false);
    ASSERT_TRUE(Press("SaveSetting_btn"));
    EXPECT_EQ(Clicks(), 0) << "the effects switch holds";
}

}  // namespace
