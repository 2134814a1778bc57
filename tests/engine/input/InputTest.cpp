/*
 * Checks how injected events become the touches, mouse buttons, keys and text that a frame sees.
 * Events queue up between frames, and Step lets the InputSystem take them over. The rule behind
 * most tests is that a pointer, key or button changes phase at most once per frame; what is left
 * waits for the next, so a fast tap is not lost. Tables of cases list the events before each frame
 * and the state expected after it.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;

class InputTest : public test::CoreFixture {
protected:
    // The system must be in the scene before the first Step, as stepping is what begins an input
    // frame in these tests.
    InputTest() {
        Input::Reset();
        scene->AddSystem<engine::InputSystem>();
    }
    ~InputTest() override { Input::Reset(); }

    // The touches of the current frame as "id+phase" words, e.g. "0B 1M".
    static std::string Phases() {
        // Indexed by the numeric value of TouchPhase, so the letters must follow the order of that
        // enum.
        static const char letters[] = {'B', 'M', 'S', 'E', 'C'};
        std::string out;
        for (int i = 0; i < Input::touchCount(); ++i) {
            engine::Touch t = Input::GetTouch(i);
            if (!out.empty()) out += ' ';
            out += std::to_string(t.fingerId) + letters[static_cast<int>(t.phase)];
        }
        return out;
    }
};

using Frame = std::function<void()>;
// These helpers return closures that copy their arguments, so a table can hold events that are
// injected much later. The y coordinate is fixed at 0.
auto Down(int id, float x = 0) { return [=] { Input::InjectPointerDown(id, {x, 0}); }; }
auto Move(int id, float x) { return [=] { Input::InjectPointerMove(id, {x, 0}); }; }
auto Up(int id, float x = 0) { return [=] { Input::InjectPointerUp(id, {x, 0}); }; }
// Runs two injections before the same frame; nested calls give longer runs, as in the double tap
// below.
auto Both(Frame a, Frame b) {
    return [=] {
        a();
        b();
    };
}
const Frame None = [] {};

// Both vectors run in step: seen[i] is what Phases returns after the events of frames[i].
struct PointerCase {
    const char* name;
    std::vector<Frame> frames;  // events injected before each frame
    std::vector<std::string> seen;
};

TEST_F(InputTest, PointerSequencesGiveOnePhaseChangePerFrame) {
    // Worked example: "tap, tap in one frame" queues down, up, down, up. Each changes the phase of
    // pointer 0, so they take four frames: 0B, 0E, 0B, 0E. The limit is per pointer, so in "two
    // fingers" the release of 0 and the move of 1 share a frame. Moved depends on where the frame
    // ends: a move of 4 and back again counts as stationary.
    const std::vector<PointerCase> cases = {
        {"tap within one frame", {Both(Down(0), Up(0)), None, None}, {"0B", "0E", ""}},
        {"drag", {Down(0), Move(0, 5), Move(0, 9), Up(0, 9), None}, {"0B", "0M", "0M", "0E", ""}},
        {"hold without moving", {Down(0), None, Move(0, 0), Up(0)}, {"0B", "0S", "0S", "0E"}},
        {"move back to the start of the frame", {Down(0), Both(Move(0, 4), Move(0, 0))}, {"0B", "0S"}},
        {"two fingers", {Down(0), Down(1), Both(Up(0), Move(1, 3)), Up(1), None}, {"0B", "0S 1B", "0E 1M", "1E", ""}},
        {"release and press again in one frame", {Down(0), Both(Up(0), Down(0)), None}, {"0B", "0E", "0B"}},
        {"tap, tap in one frame", {Both(Both(Down(0), Up(0)), Both(Down(0), Up(0))), None, None, None},
         {"0B", "0E", "0B", "0E"}},
        {"a second finger's tap is not held back by the first", {Both(Both(Down(0), Up(0)), Down(1))},
         {"0B 1B"}},
        {"release of an unknown pointer", {Up(3), Down(3)}, {"", "3B"}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with a finger still down, which would otherwise appear in the next one.
        Input::Reset();
        std::vector<std::string> seen;
        for (const Frame& inject : c.frames) {
            inject();
            Step();
            seen.push_back(Phases());
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(InputTest, TouchPositionsAndDeltasFollowThePointer) {
    Input::InjectPointerDown(0, {10, 20});
    Input::InjectPointerMove(0, {12, 20});
    Step();
    // The move is folded into the frame of the press: the position is the latest one, but a touch
    // that has just begun has no delta.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 20));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));

    Input::InjectPointerMove(0, {20, 25});
    Input::InjectPointerMove(0, {30, 40});
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));
    // Two moves in one frame count as one, measured from the last frame's position: {30, 40} -
    // {12, 20} = {18, 20}.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(18, 20));

    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));

    Input::InjectPointerUp(0, {35, 40});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release has a position of its own, so the last stretch from x = 30 to 35 still appears
    // as a delta.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    // The ended touch still counts in this frame, so index 0 is valid and 1 is the first beyond
    // the end.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, PointerZeroIsTheLeftMouseButton) {
    Input::InjectPointerMove(0, {7, 8});  // hover: no touch, the mouse moves
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(7, 8));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The press and release fall in one frame, so the button is down now and goes up in the next.
    // Pointer 1 is never released and stays in the list to the end of the test.
    Input::InjectPointerDown(0, {50, 60});
    Input::InjectPointerUp(0, {50, 60});
    Input::InjectPointerDown(1, {1, 1});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(50, 60));  // other fingers do not move the mouse
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Button 0 injected as a button is pointer 0 at the mouse position.
    Input::InjectMouseButton(0, true);
    Step();
    // Touches are listed in the order they began: pointer 1 is still held and comes first, so the
    // new pointer 0 is at index 1.
    ASSERT_EQ(Phases(), "1S 0B");
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(50, 60));
}

struct PressCase {
    const char* name;
    // In each inner list true is a press and false a release, in the order they are injected.
    std::vector<std::vector<bool>> frames;  // key events injected before each frame
    std::vector<std::string> seen;          // "h" held, "d" down, "u" up this frame
};

TEST_F(InputTest, KeysAndButtonsReportEdgesOnePerFrame) {
    // A press and release together show as held first and released a frame later. A release
    // followed by a press while held takes two frames as well: "u", then "hd". Repeated presses
    // give no second "d", and a release with nothing held gives nothing.
    const std::vector<PressCase> cases = {
        {"press, hold, release", {{true}, {}, {false}, {}}, {"hd", "h", "u", ""}},
        {"press and release in one frame", {{true, false}, {}}, {"hd", "u"}},
        {"repeated press while held", {{true}, {true}, {false}}, {"hd", "h", "u"}},
        {"release, press in one frame", {{true}, {false, true}, {}}, {"hd", "u", "hd"}},
        {"release without a press", {{false}}, {""}},
    };
    auto keyState = [] {
        return std::string(Input::GetKey(Key::Space) ? "h" : "") + (Input::GetKeyDown(Key::Space) ? "d" : "") +
               (Input::GetKeyUp(Key::Space) ? "u" : "");
    };
    auto buttonState = [] {
        return std::string(Input::GetMouseButton(1) ? "h" : "") + (Input::GetMouseButtonDown(1) ? "d" : "") +
               (Input::GetMouseButtonUp(1) ? "u" : "");
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        std::vector<std::string> keys, buttons;
        for (const auto& events : c.frames) {
            for (bool down : events) {
                // The key and the mouse button get the same events, since one table states the
                // rule for both.
                Input::InjectKey(Key::Space, down);
                Input::InjectMouseButton(1, down);
            }
            Step();
            keys.push_back(keyState());
            buttons.push_back(buttonState());
            EXPECT_FALSE(Input::GetKey(Key::Return));
        }
        EXPECT_EQ(keys, c.seen);
        EXPECT_EQ(buttons, c.seen);
    }
}

TEST_F(InputTest, TextIsCollectedPerFrame) {
    // Texts injected before the same frame are joined in order, and the next frame starts with an
    // empty string.
    Input::InjectText("h");
    Input::InjectText("é!");
    Step();
    EXPECT_EQ(Input::inputString(), "hé!");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, FocusLossCancelsTouchesAndReleasesKeys) {
    Input::InjectPointerDown(0, {1, 1});
    Input::InjectKey(Key::Left, true);
    Step();
    Input::InjectFocusLost();
    Step();
    // The touch ends as canceled rather than ended, so a reader can tell it from a real release,
    // yet the mouse button and the key both report going up.
    EXPECT_EQ(Phases(), "0C");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Left));
    Input::InjectPointerUp(0, {1, 1});  // the late release of a canceled touch
    Step();
    EXPECT_EQ(Phases(), "");
}

TEST_F(InputTest, InvalidEventsAreRejectedWithAMessage) {
    engine::LogCapture log;
    Input::InjectPointerDown(-1, {0, 0});
    Input::InjectMouseButton(3, true);
    // Count is one past the last real key, hence the smallest value to be refused.
    Input::InjectKey(Key::Count, true);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "pointer id -1 is negative"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "button 3 is outside 0..2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is not a key"), 1);
    // Asking for an unknown button just gives false, unlike GetTouch, which throws on a bad index.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

// A second thread injects taps while this one runs frames, so events arrive at points the test
// cannot foresee. Each tap must still show up as one Began and one Ended.
TEST_F(InputTest, TapsInjectedFromAnotherThreadAreAllSeen) {
    constexpr int kTaps = 200;
    std::atomic<bool> done = false;
    std::thread backend([&] {
        for (int i = 0; i < kTaps; ++i) {
            Input::InjectPointerDown(0, {float(i), 0});
            Input::InjectPointerUp(0, {float(i), 0});
        }
        done = true;
    });
    int began = 0, ended = 0;
    auto count = [&] {
        Step();
        // The queue may be empty in some frames, and GetTouch(0) would then throw.
        if (Input::touchCount() == 0) return;
        TouchPhase phase = Input::GetTouch(0).phase;
        began += phase == TouchPhase::Began;
        ended += phase == TouchPhase::Ended;
    };
    while (!done) count();
    // After the join no more events can arrive, so what is left in the queue has a fixed upper
    // bound.
    backend.join();
    // Each tap needs a frame to begin and one to end, so 200 taps take at most 400 frames even if
    // none was seen before; two more are spare.
    for (int i = 0; i < 2 * kTaps + 2; ++i) count();
    EXPECT_EQ(began, kTaps);
    EXPECT_EQ(ended, kTaps);
}

}  // namespace
