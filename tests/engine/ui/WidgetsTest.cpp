// Sliders, toggles and text fields driven through the pointer and the keyboard.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Drives widgets through injected input and checks their state, their linked graphics and the
// events they raise. Injected input takes effect when a frame is stepped, so each injection is
// followed by Step, or goes through Tap, which receives the fixture's stepper. Listeners append to
// local vectors, which lets a test compare the full sequence of notifications and catch extra
// ones.
class WidgetsTest : public test::UiFixture {
protected:
    // A screen point at a fraction of a rectangle's width, at its middle height.
    glm::vec2 Along(RectTransform& rt, float fraction) {
        glm::vec3 c[4];
        rt.GetWorldCorners(c);
        // The fraction is not clamped: values above 1 give points beyond the right edge, which the
        // slider test uses. The result follows the rectangle only while it is not rotated.
        return {c[0].x + (c[2].x - c[0].x) * fraction, (c[0].y + c[2].y) * 0.5f};
    }
};

TEST_F(WidgetsTest, SliderFollowsPressAndDrag) {
    RectTransform& rt = Box("age", {0.f, 0.f}, {1000.f, 80.f});
    auto* slider = rt.gameObject().AddComponent<Slider>();
    RectTransform& fill = Box("fill", {0.f, 0.f}, {0.f, 0.f}, &rt.transform());
    slider->SetFillRect(&fill);
    slider->SetRange(0.f, 100.f);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The slider covers pixels 20..520, so this press is at x = 147. That is 25.4 on the range
    // 0..100, and whole numbers round it to 25.
    Input::InjectPointerDown(0, Along(rt, 0.254f));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 25.f);
    Input::InjectPointerMove(0, Along(rt, 0.5f));
    Step();
    Input::InjectPointerMove(0, Along(rt, 1.5f));  // past the end
    Step();
    Input::InjectPointerUp(0, Along(rt, 1.5f));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 100.f);
    // The drag past the end is clamped to 100, and the release at the same point adds no fourth
    // change.
    EXPECT_EQ(changes, (std::vector<float>{25.f, 50.f, 100.f}));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.f);

    slider->SetValue(37.6f);
    EXPECT_FLOAT_EQ(slider->value(), 38.f);
    // The fill is sized through its right anchor, which holds the value as a fraction of the
    // range: 38 / 100.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.38f);
    slider->SetInteractable(false);
    // If the slider still reacted, this tap would set it to 10.
    test::ui::Tap(Along(rt, 0.1f), stepper());
    EXPECT_FLOAT_EQ(slider->value(), 38.f);
}

TEST_F(WidgetsTest, ToggleFlipsAndShowsItsMark) {
    RectTransform& rt = Box("vibrate", {0.f, 0.f}, {100.f, 100.f});
    auto* toggle = rt.gameObject().AddComponent<Toggle>();
    RectTransform& mark = Box("mark", {0.f, 0.f}, {50.f, 50.f}, &rt.transform());
    // The mark lies over the toggle's centre, where the taps land, so it must not take the hits
    // itself.
    mark.GetComponent<Image>()->SetRaycastTarget(false);
    toggle->SetGraphic(mark.GetComponent<Image>());
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    test::ui::Tap(test::ui::ScreenCenter(rt), stepper());
    // The first tap turns the toggle off, which shows that it starts on.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark.gameObject().activeSelf());
    test::ui::Tap(test::ui::ScreenCenter(rt), stepper());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextUntilTheEditEnds) {
    RectTransform& rt = Box("name", {0.f, 0.f}, {600.f, 100.f});
    auto* field = rt.gameObject().AddComponent<InputField>();
    Text* shown = RectTransform::Create("text", &rt.transform()).gameObject().AddComponent<Text>();
    Text* placeholder = RectTransform::Create("hint", &rt.transform()).gameObject().AddComponent<Text>();
    shown->SetRaycastTarget(false);
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    // The limit counts characters, not bytes: the four that are kept below take five bytes, as é
    // is two bytes in UTF-8.
    field->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    // Text typed without focus is dropped, not held back: "ab" does not appear once the field
    // gains focus either.
    Input::InjectText("ab");
    Step();
    EXPECT_EQ(field->text(), "");  // not focused yet
    EXPECT_TRUE(placeholder->enabled());

    test::ui::Tap(test::ui::ScreenCenter(rt), stepper());
    ASSERT_TRUE(field->isFocused());
    // A hex escape runs on over any hex digits that follow. It ends here because '<' is not one; a
    // letter such as 'b' straight after \xA9 would be read as part of it.
    Input::InjectText("h\xC3\xA9<b>");  // "hé<b>": cut at four characters
    Step();
    EXPECT_EQ(field->text(), "h\xC3\xA9<b");
    EXPECT_EQ(shown->text(), "h\xC3\xA9<b");
    // Rich text must be off on the shown text, so that typed tags appear as characters.
    EXPECT_FALSE(shown->richText());
    EXPECT_FALSE(placeholder->enabled());
    for (int i = 0; i < 2; ++i) {
        Input::InjectKey(Key::Backspace, true);
        Step();
        // The key is released in a frame of its own, so the next round counts as a new press. Two
        // presses remove 'b' and '<' and leave the two-byte é whole.
        Input::InjectKey(Key::Backspace, false);
        Step();
    }
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    Input::InjectKey(Key::Return, true);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9"}));
    // The injected text arrives as one change, already cut to the limit, and each Backspace adds
    // one more.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9<b", "h\xC3\xA9<", "h\xC3\xA9"}));

    // A press elsewhere also ends the edit.
    test::ui::Tap(test::ui::ScreenCenter(rt), stepper());
    ASSERT_TRUE(field->isFocused());
    // The field covers pixels 120..420 x 455..505, so this tap misses it. The end event fires
    // although the text did not change during this second edit.
    test::ui::Tap({10.f, 10.f}, stepper());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
