/*
 * Feeds hand-made SDL events to SdlInput and checks what Input reports in the next frame. SDL
 * measures y from the top of the window, while the engine wants pixels from the bottom, so most
 * expected values here come from that flip. The tests call Input::BeginFrame directly and need no
 * scene. Just one of them opens a window; the others rely on the screen size set in the fixture.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::SdlInput;

class SdlInputTest : public ::testing::Test {
protected:
    // The expected positions depend on this size: 960 rows are numbered 0 to 959, so a flipped y
    // is 959 - y. Input, the screen size and the pixel scale are static, so each test sets them
    // anew.
    SdlInputTest() {
        Input::Reset();
        engine::Screen::SetSize(540, 960);
        SdlInput::SetPixelScale(1.f);
    }
    ~SdlInputTest() override {
        Input::Reset();
        SdlInput::SetPixelScale(1.f);
    }

    // Sets no window id, so positions are measured against the size of Screen; the test that needs
    // a real window fills the id in itself.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The touch
    // device is the same for all fingers, so only the finger id tells them apart.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
};

TEST_F(SdlInputTest, MouseBecomesABottomLeftTouch) {
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The top row, 0 for SDL, becomes 959; the motion to row 959 below becomes 0.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 959));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 959;
    SdlInput::HandleEvent(motion);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 0));
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 959));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(SdlInputTest, HighDensityScreensScaleWindowPoints) {
    SdlInput::SetPixelScale(2.f);
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 100));
    Input::BeginFrame();
    // The scale comes before the flip: {10, 100} becomes {20, 200} in pixels, and then y is 959 -
    // 200 = 759.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 959 - 200));
}

TEST_F(SdlInputTest, EventsOfAWindowUseThatWindowsSize) {
    // The offscreen driver lets the test run without a display. The hint has to be set before the
    // video subsystem starts, as that is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 200, 100, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Event e = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0);
    e.button.windowID = SDL_GetWindowID(window);
    SdlInput::HandleEvent(e);
    Input::BeginFrame();
    // The window is 100 rows high, so row 0 becomes 99; with the screen's height it would have
    // been 959.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 99));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlInputTest, OtherButtonsAndTouchSynthesisedMiceAreNotTouches) {
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    // SDL can also send mouse events made from touches, marked with this id. The finger events
    // already report those touches, so taking both would count each one twice.
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(SdlInputTest, FingersGetSmallIdsInPixels) {
    // SDL's finger ids can be any number, so they are mapped to the lowest free small id in the
    // order the fingers land: 9001 becomes 0 and 42 becomes 1.
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.f, 1.f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::touchSupported);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Fractions are scaled by the last pixel index: x = 0.5 * 539 = 269.5 and y = (1 - 0.25) * 959
    // = 719.25.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(269.5f, 719.25f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 0));

    // A freed id is reused by the next finger.
    SdlInput::HandleEvent(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    // This frame shows finger 0 as ended; after it, the id is free for the next finger.
    Input::BeginFrame();
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 7, 1.f, 0.f));
    SdlInput::HandleEvent(Finger(SDL_FINGERUP, 42, 0.f, 1.f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The finger with id 1 has been down since the first frame, so it is listed ahead of the
    // newcomer, although its id is higher.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(539, 959));
}

TEST_F(SdlInputTest, KeysAndText) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // Escape and the back key of Android devices both arrive as Key::Escape, so game code has one
    // key to check.
    const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
                          {SDLK_BACKSPACE, Key::Backspace}, {SDLK_q, Key::Q}, {SDLK_7, Key::Alpha7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        // Two cases in a row share Key::Escape, so each starts from a blank state.
        Input::Reset();
        SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym, 1));  // auto-repeat is not a new press
        SdlInput::HandleEvent(KeyEvent(SDL_KEYUP, c.sym));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL_TEXTINPUT carries UTF-8 in a small fixed array inside the event, so the copied text has
    // to be short.
    std::strcpy(text.text.text, "ü");
    SdlInput::HandleEvent(text);
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "ü");
}

}  // namespace
