/*
 * Records injected input to a text file, replays it and checks that each frame sees the same input
 * and time step. The recorder and the replayer each have a BeginFrame that runs just before
 * Input::BeginFrame, and both work on the static state of Input, which is why the tests reset it
 * around each run. Other tests pin the file format line by line, from what a record contains to
 * how older and faulty ones are read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Input;
using engine::Key;

// What a frame's readers see, as one line.
std::string Seen() {
    std::string out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch t = Input::GetTouch(i);
        out += fmt::format("t{}:{}@{},{} ", t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y);
    }
    out += fmt::format("m{},{} b2:{} kA:{}{} '{}'", Input::mousePosition().x, Input::mousePosition().y,
                       Input::GetMouseButton(2), Input::GetKey(Key::A), Input::GetKeyDown(Key::A),
                       Input::inputString());
    return out;
}

// A run of input: what each frame injects before it runs, with odd time
// steps and positions that are not round in binary.
const std::vector<std::function<void()>> kScript = {
    [] { Input::InjectPointerDown(0, {100.1f, 200.3f}); },
    [] { Input::InjectPointerMove(0, {133.33333f, 250.7f}); Input::InjectKey(Key::A, true); },
    // A press and release in one frame: the release waits for the next.
    [] { Input::InjectPointerUp(0, {140.f, 251.f}); Input::InjectPointerDown(1, {9.f, 9.f}); Input::InjectPointerUp(1, {9.f, 9.f}); },
    [] { Input::InjectText("a b%c\xC3\xA9"); Input::InjectMouseButton(2, true); },
    [] {},
    [] { Input::InjectFocusLost(); Input::InjectKey(Key::A, false); },
    [] {},
};
// Values such as 1/3 have no exact short decimal form, so they show whether the record keeps every
// bit of a time step.
const float kSteps[] = {1.f / 60.f, 0.0333333f, 0.1f, 1.f / 3.f, 0.016f, 0.02f, 0.5f};

class InputRecordTest : public ::testing::Test {
protected:
    // Input is static and outlives the fixture, so it is cleared before and after each test.
    InputRecordTest() { Input::Reset(); }
    ~InputRecordTest() override { Input::Reset(); }
    std::filesystem::path File() const { return dir.path() / "run.input"; }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a replayer opens it.
    void WriteFile(const std::string& text) const { std::ofstream(File()) << text; }
    test::TempDir dir;
};

TEST_F(InputRecordTest, ReplayFeedsTheSameFramesAndDropsLiveInput) {
    std::vector<std::string> recorded;
    {
        engine::InputRecorder recorder(File());
        for (size_t f = 0; f < kScript.size(); ++f) {
            kScript[f]();
            // Events are injected first, then the recorder begins the frame, then Input does. The
            // replay below keeps the same order, with the replayer in the recorder's place.
            recorder.BeginFrame(kSteps[f]);
            Input::BeginFrame();
            recorded.push_back(Seen());
        }
        EXPECT_EQ(recorder.frames(), static_cast<int>(kScript.size()));
    }
    // Both runs must start from a blank Input, or state left by the recording could show up in the
    // replayed lines.
    Input::Reset();

    engine::InputReplayer replayer(File());
    ASSERT_EQ(replayer.frames(), static_cast<int>(kScript.size()));
    std::vector<std::string> replayed;
    for (size_t f = 0; f < kScript.size(); ++f) {
        // Live input during a replay is shut out.
        Input::InjectPointerDown(3, {1.f, 1.f});
        Input::InjectKey(Key::B, true);
        const std::optional<float> dt = replayer.BeginFrame();
        ASSERT_TRUE(dt);
        // Compared exactly and not within a tolerance: a replay has to run on the very same time
        // steps.
        EXPECT_EQ(*dt, kSteps[f]) << "frame " << f + 1;
        Input::BeginFrame();
        replayed.push_back(Seen());
    }
    // After the last recorded frame there is no time step left, and the empty optional tells the
    // caller to stop.
    EXPECT_FALSE(replayer.BeginFrame());
    EXPECT_EQ(replayed, recorded);
}

TEST_F(InputRecordTest, RecordLinesCarryTheFrameThatFirstSeesTheEventAndTheRecordEndsOnWholeFrames) {
    {
        engine::InputRecorder recorder(File());
        Input::InjectPointerDown(0, {1.5f, 2.f});
        recorder.BeginFrame(0.25f);
        // Frame 1 has already begun, so frame 2 is the first to see this text and its line carries
        // a 2. It is also written after the result below, as events are held back until their
        // frame begins.
        Input::InjectText("hi there");
        recorder.Result("match 1: won");
        recorder.BeginFrame(0.5f);
        // Queued for a frame that never runs: the run stops here.
        Input::InjectPointerUp(0, {1.5f, 2.f});
        recorder.Result("autoplay: 1 won");
        recorder.End("0123abcd");
        // Nothing may follow the end line, so this result must not reach the file.
        recorder.Result("too late");
    }
    std::stringstream text;
    text << std::ifstream(File()).rdbuf();
    // Result and end lines carry the number of the last frame begun. A space in typed text becomes
    // %20, while result text runs to the end of its line and keeps its spaces.
    EXPECT_EQ(text.str(),
              "shadowshot-input 2\n1 down 0 1.5 2\n1 frame 0.25\n1 result match 1: won\n2 text hi%20there\n"
              "2 frame 0.5\n2 result autoplay: 1 won\n2 end 0123abcd\n");

    engine::InputReplayer replayer(File());
    EXPECT_EQ(replayer.frames(), 2);
    ASSERT_EQ(replayer.results().size(), 2u);
    EXPECT_EQ(replayer.results()[0].frame, 1);
    EXPECT_EQ(replayer.results()[0].text, "match 1: won");
    // Lines count from 1 and the header is one of them: header, down, frame, result.
    EXPECT_EQ(replayer.results()[0].line, 4);
    EXPECT_EQ(replayer.results()[1].text, "autoplay: 1 won");
    ASSERT_TRUE(replayer.end());
    EXPECT_EQ(replayer.end()->frame, 2);
    EXPECT_EQ(replayer.end()->text, "0123abcd");
    EXPECT_EQ(replayer.end()->line, 8);
}

// A version 1 record of a run cut short ends with events that no frame saw.
TEST_F(InputRecordTest, OlderRecordsStillPlayWithoutTheirUnseenLastEvents) {
    WriteFile("shadowshot-input 1\n1 down 0 5 5\n1 frame 0.1\n2 move 0 6 6\n2 up 0 6 6\n");
    engine::InputReplayer replayer(File());
    // The move and the release are numbered 2, but no "2 frame" line follows, so both are left out
    // and the finger is still down after the one frame.
    EXPECT_EQ(replayer.frames(), 1);
    EXPECT_TRUE(replayer.results().empty());
    EXPECT_FALSE(replayer.end());
    ASSERT_TRUE(replayer.BeginFrame());
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(replayer.BeginFrame());
}

TEST_F(InputRecordTest, BadRecordsNameTheFileLineAndFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "run.input:0: the record is empty"},
        {"hello\n", "run.input:1: not an input record"},
        {"shadowshot-input 1\n1 frame\n", "run.input:2: 'frame' needs the time step"},
        {"shadowshot-input 1\n1 frame 0.1\n3 frame 0.1\n", "run.input:3: frame 3 where frame 2 was due"},
        {"shadowshot-input 1\n# note\n1 jump 0\n", "run.input:3: unknown record 'jump'"},
        {"shadowshot-input 1\n1 down -1 0 0\n", "run.input:2: 'down' needs a pointer id"},
        {"shadowshot-input 1\n1 key 200 1\n", "run.input:2: 'key' needs a number below"},
        {"shadowshot-input 1\n1 text %G1\n", "run.input:2: 'text' needs the typed text"},
        {"shadowshot-input 2\n1 frame 0.1\n2 up 0 1 1\n1 end 5\n", "run.input:4: 'end' among the events of frame 2"},
        {"shadowshot-input 2\n1 frame 0.1\n2 result won\n", "run.input:3: 'result' of frame 2 after frame 1"},
        {"shadowshot-input 2\n1 frame 0.1\n1 end\n", "run.input:3: 'end' needs the digest"},
        {"shadowshot-input 2\n1 frame 0.1\n1 end 5\n2 frame 0.1\n", "run.input:4: a record line after the end line"},
    };
    for (const auto& c : cases) {
        WriteFile(c.text);
        try {
            // The constructor reads and checks the whole record, so a fault near the end shows up
            // before any frame is replayed.
            engine::InputReplayer replayer(File());
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // Searched for as a part, since the full message may have more text around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(engine::InputReplayer(dir.path() / "missing.input"), std::runtime_error);
    // A device that never ends is refused after the size limit, not read to exhaustion.
    try {
        engine::InputReplayer replayer("/dev/zero");
        ADD_FAILURE() << "accepted /dev/zero";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
    }
}

}  // namespace
