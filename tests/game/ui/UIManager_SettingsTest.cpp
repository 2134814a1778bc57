/*
 * Checks the settings screen: the rule for player names, the three on/off switches and the choice
 * of control scheme. The name rule is a static function and is tested without a scene, while the
 * rest runs in the loaded game, where buttons are pressed and both the player record and the icons
 * are read back. A device that counts vibrations takes the place of the usual one for as long as a
 * fixture lives, and is replaced again when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/LocalDeviceServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/player/ControlScheme.h"
#include "game/player/ControllerAim.h"
#include "game/player/DrawPath.h"
#include "game/player/JoystickController.h"
#include "game/player/TapPointController.h"
#include "game/player/TouchController.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

// Compared in full, line breaks included, so a change of wording in the game must be made here as
// well.
const std::string kLengthMessage =
    "Wrong name, please check\n\n*Name must be between 2 and 20 characters\n\n"
    "*Only English letters, numbers, and marks are allowed\n\n*Ensure there are no special characters.";
const std::string kCharacterMessage =
    "Wrong name, please check\n\n*Only English letters, numbers are allowed\n\n*No special characters.";

TEST(UIManagerSettingsTest, TheNameCheckTakesTwoToTwentyPlainAsciiCharacters) {
    struct Case {
        std::string name;
        const std::string* message;  // null: the name passes
    };
    // The length is judged before the characters: one letter and 21 letters fail, 2 and 20 pass. A
    // lone emoji counts as two units, so it gets past the length check and is refused for its
    // characters.
    const std::vector<Case> cases = {
        {"A", &kLengthMessage},
        {"Jo", nullptr},
        {"abcdefghijKLMNOPQRST", nullptr},
        {"abcdefghijKLMNOPQRSTU", &kLengthMessage},
        {"Hi there!", nullptr},
        {"~{[(@#$%^&*_+=|;:'\"<>,.?/)]}`", &kLengthMessage},  // 30 marks: too long, whatever they are
        {"<b>%s%n</b>", nullptr},                             // markup and format marks are plain text here
        {"back\\slash", &kCharacterMessage},
        {"Ren\xC3\xA9", &kCharacterMessage},  // an accented letter
        {"tab\there", &kCharacterMessage},
        // One emoji is two UTF-16 units: with one letter it is long enough, and not ASCII.
        {"a\xF0\x9F\x98\x80", &kCharacterMessage},
        {"\xF0\x9F\x98\x80", &kCharacterMessage},
    };
    for (const Case& c : cases) {
        // Starts with a leftover text, so that a name that passes must clear the message and not
        // merely leave it untouched.
        std::string message = "stale";
        EXPECT_EQ(UIManager::IsValidName(c.name, message), c.message == nullptr) << c.name;
        EXPECT_EQ(message, c.message ? *c.message : std::string()) << c.name;
    }
}

// Counts what the game asks of the device.
class CountingDevice : public engine::DeviceServices {
public:
    // Raised by Vibrate and by nothing else; the other overrides do nothing or answer false.
    int vibrations = 0;
    void Vibrate() override { ++vibrations; }
    void Quit() override {}
    bool quitRequested() const override { return false; }
    bool OpenURL(std::string_view) override { return false; }
};

// Loads the scene with the counting device in place, so that a buzz asked for by the game can be
// counted.
class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() : game({test::SampleLevel(0, 1)}) {
        auto owned = std::make_unique<CountingDevice>();
        // The plain pointer is taken before ownership moves away, and is valid until the
        // destructor installs another device.
        device = owned.get();
        engine::DeviceServices::SetCurrent(std::move(owned));
        game.StepUntilLoaded();
        ui = UIManager::Instance;
    }
    ~SettingsScreenTest() override {
        // Later tests in the process would otherwise find the counting device. The body runs
        // before the members are destroyed, so the game is torn down with the local device already
        // in place.
        engine::DeviceServices::SetCurrent(std::make_unique<engine::LocalDeviceServices>());
    }
    ::testing::AssertionResult Press(const char* name) {
        return test::ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    // Takes parents into account, so an icon on a closed settings screen is not shown.
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

    test::GameHarness game;
    CountingDevice* device = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(SettingsScreenTest, AWrongNameIsRefusedWithItsMessageAndAGoodOneIsStored) {
    PlayerData& data = GameManager::Instance->playerData;
    ui->OpenSettingUI();
    EXPECT_EQ(ui->PlayerName->text(), data.Name());

    // One character, a length the name check refuses.
    ui->PlayerName->SetText("x");
    ASSERT_TRUE(Press("SaveSetting_btn"));
    ASSERT_TRUE(Shown(ui->error_GO));
    EXPECT_EQ(ui->error_text->text(), kLengthMessage);
    // The stored name is still the default, and the settings stay open so that the player can
    // correct the entry.
    EXPECT_EQ(data.Name(), "You");
    EXPECT_TRUE(Shown(ui->SettingUI));
    game.Step(20);  // the dialog's opening
    ASSERT_TRUE(Press("error_btn"));

    // Ten characters with a space and an exclamation mark, all of them plain ASCII.
    ui->PlayerName->SetText("Night Owl!");
    ASSERT_TRUE(Press("SaveSetting_btn"));
    EXPECT_FALSE(Shown(ui->error_GO));
    EXPECT_EQ(data.Name(), "Night Owl!");
    EXPECT_FALSE(Shown(ui->SettingUI));
    // Saving closes the screen and takes it off the stack, which leaves the home screen on top.
    EXPECT_EQ(ui->OpenedUI.back(), ui->HomeUI);
}

TEST_F(SettingsScreenTest, SwitchesFlipTheSettingAndTheirIconsAndVibrationIsFeltWhenTurnedOn) {
    PlayerData& data = GameManager::Instance->playerData;
    ui->OpenSettingUI();
    // Pairs a button with the getter of its setting and with its two icons, so that one loop can
    // test them all. The getter is a pointer to a member function and is called on the record.
    struct Switch {
        const char* button;
        bool (PlayerData::*setting)() const;
        engine::GameObject* on;
        engine::GameObject* off;
    };
    const std::vector<Switch> switches = {
        {"Music_btn", &PlayerData::Music, ui->music_on, ui->music_off},
        {"SoundEffect_btn", &PlayerData::SoundEffect, ui->sound_effect_on, ui->sound_effect_off},
        {"Vibrate_btn", &PlayerData::Vibrate, ui->vibrate_on, ui->vibrate_off},
    };
    for (const Switch& s : switches) {
        const bool before = (data.*s.setting)();
        // Settings may start on or off; the expectations are built from the value found, not from
        // a fixed one.
        EXPECT_EQ(Shown(s.on), before) << s.button;
        ASSERT_TRUE(Press(s.button));
        EXPECT_EQ((data.*s.setting)(), !before) << s.button;
        EXPECT_EQ(Shown(s.on), !before) << s.button;
        EXPECT_EQ(Shown(s.off), before) << s.button;
        // The second press brings the setting back to where it began. Of two presses one always
        // turns it on, whatever the start.
        ASSERT_TRUE(Press(s.button));
        EXPECT_EQ((data.*s.setting)(), before) << s.button;
    }
    // Off and on again: one buzz, for the switch to on.
    EXPECT_EQ(device->vibrations, 1);
}

TEST_F(SettingsScreenTest, TheControlSchemeChosenIsStoredMarkedAndPlayedAtOnce) {
    ControllerAim* aim = ControllerAim::Instance;
    ASSERT_TRUE(aim);
    // Collects all the marks shown, not just the first, so comparing with a one-element list also
    // proves that no second scheme is marked. The marks are matched by index, so their order must
    // be that of kControlSchemes.
    auto marked = [this] {
        std::vector<ControlScheme> shown;
        for (size_t i = 0; i < ui->controlScheme_selected.size(); ++i)
            if (Shown(ui->controlScheme_selected[i])) shown.push_back(kControlSchemes[i]);
        return shown;
    };
    ui->OpenSettingUI();
    EXPECT_EQ(marked(), std::vector{ControlScheme::joystick}) << "the joystick unless another is chosen";

    struct Case {
        const char* button;
        ControlScheme scheme;
    };
    // The joystick is the default and comes last, so that each press, the first included, is a
    // real change of scheme.
    const Case cases[] = {{"ControlScheme_path_btn", ControlScheme::path},
                          {"ControlScheme_tap_btn", ControlScheme::tap},
                          {"ControlScheme_touch_btn", ControlScheme::touch},
                          {"ControlScheme_joystick_btn", ControlScheme::joystick}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(StoredControlScheme(), c.scheme) << c.button;
        EXPECT_EQ(marked(), std::vector{c.scheme}) << c.button;
        // The running controller has switched too, without a reload or closing the screen.
        EXPECT_EQ(aim->scheme, c.scheme) << c.button;
        EXPECT_EQ(aim->drawPath->enabled(), c.scheme == ControlScheme::path) << c.button;
        EXPECT_EQ(aim->tapPoint->enabled(), c.scheme == ControlScheme::tap) << c.button;
        EXPECT_EQ(aim->touch->enabled(), c.scheme == ControlScheme::touch) << c.button;
        // Unlike the other three, the joystick stays enabled under all the schemes.
        EXPECT_TRUE(aim->joystick->enabled()) << "the stick starts the match from the lobby";
    }

    // A choice stored elsewhere (the command line) is what the screen marks when it opens.
    StoreControlScheme(ControlScheme::tap);
    // Storing a scheme directly doesn't go through a button, so the marks are checked after the
    // screen has been opened again and has read the stored value.
    ui->OpenSettingUI();
    EXPECT_EQ(marked(), std::vector{ControlScheme::tap});
}

}  // namespace
