/*
 * Runs coroutine sequences on a component and checks when they advance, stop and free their
 * frames. The scripts write each step they reach into a Probe, and the tests compare that list
 * after a known number of frames. A ReleaseMark local in the coroutine sets the probe's flag when
 * the frame's locals are destroyed, which shows that a stopped sequence is not just left
 * suspended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {

class Runner : public Component {};

struct Probe {
    std::vector<std::string> steps;
    bool released = false;
};

// Marks its probe when the coroutine frame is destroyed.
struct ReleaseMark {
    // The probe must outlive the coroutine, as the destructor writes through this pointer.
    Probe* probe;
    ~ReleaseMark() { probe->released = true; }
};

// Takes one frame of its own, so the tests can see whether the outer script waits for a nested
// sequence to finish.
Sequence Inner(Probe& p) {
    p.steps.push_back("inner");
    co_await NextFrame();
    p.steps.push_back("inner done");
}

// The frame stores references to p and flag, not copies, so both must live until the sequence ends
// or is stopped. The mark is the first local, hence it is destroyed both on a normal end and when
// a suspended frame is dropped.
Sequence Script(Probe& p, bool& flag) {
    ReleaseMark mark{&p};
    p.steps.push_back("start");
    co_await NextFrame();
    p.steps.push_back("frame");
    co_await Wait(0.5f);
    p.steps.push_back("waited");
    co_await WaitUntil([&] { return flag; });
    p.steps.push_back("flag");
    co_await Inner(p);
    p.steps.push_back("end");
}

class SequenceTest : public test::CoreFixture {};

}  // namespace

TEST_F(SequenceTest, StepsRunInOrderWithGameTimeWaitsAndNestedSequences) {
    auto* runner = GameObject::Create("r")->AddComponent<Runner>();
    Probe p;
    bool flag = false;
    SequenceHandle handle = runner->StartSequence(Script(p, flag));
    EXPECT_EQ(p.steps, (std::vector<std::string>{"start"})) << "first step runs at once";
    Step();
    EXPECT_EQ(p.steps.back(), "frame");
    Time::SetTimeScale(0.5f);
    Step(59);  // 59 frames at half speed: under 0.5 s of game time
    EXPECT_EQ(p.steps.back(), "frame");
    // Frames are 1/60 s, so 61 of them at half speed make 61/120 = 0.508 s of game time, just past
    // the wait of 0.5 s.
    Step(2);
    EXPECT_EQ(p.steps.back(), "waited");
    // The flag is still false, so the script stays in WaitUntil however many frames pass.
    Step(3);
    EXPECT_EQ(p.steps.back(), "waited");
    flag = true;
    // One frame covers several steps: the condition holds, "flag" is noted and Inner starts at
    // once, running up to its own NextFrame.
    Step();
    EXPECT_EQ(p.steps.back(), "inner");
    // Inner ends and the outer script goes on to "end" in this same frame; returning from a nested
    // sequence costs no extra one.
    Step();
    EXPECT_EQ(p.steps, (std::vector<std::string>{"start", "frame", "waited", "flag", "inner", "inner done", "end"}));
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(p.released);
}

TEST_F(SequenceTest, StopsWhenItsObjectIsDeactivatedOrDestroyedOrThroughItsHandle) {
    // Each case is a different way to stop the same suspended script, and the checks after it are
    // the same for all four.
    struct Case {
        const char* name;
        std::function<void(GameObject&, SequenceHandle&)> stop;
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& o, SequenceHandle&) { o.SetActive(false); }},
        {"parent deactivated", [](GameObject& o, SequenceHandle&) { o.transform().parent()->gameObject().SetActive(false); }},
        {"destroyed", [](GameObject& o, SequenceHandle&) { GameObject::Destroy(&o); }},
        {"handle", [](GameObject&, SequenceHandle& h) { h.Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* o = GameObject::Create("o", &parent->transform());
        auto* runner = o->AddComponent<Runner>();
        Probe p;
        bool flag = false;
        SequenceHandle h = runner->StartSequence(Script(p, flag));
        // The script is suspended at its first NextFrame here. Had the stop failed, the two steps
        // below would add "frame" to the list.
        c.stop(*o, h);
        Step(2);
        EXPECT_EQ(p.steps, (std::vector<std::string>{"start"}));
        EXPECT_TRUE(p.released) << "the coroutine frame is released";
        EXPECT_FALSE(h.running());
        GameObject::Destroy(parent);
        Step();
    }
}

TEST_F(SequenceTest, ASequenceMayDeactivateItsOwnObject) {
    auto* runner = GameObject::Create("r")->AddComponent<Runner>();
    Probe p;
    // The probe and the object come in as parameters rather than captures: a coroutine frame keeps
    // its parameters, while captures stay in the lambda object and are lost if that goes first.
    auto script = [](Probe& p, GameObject& self) -> Sequence {
        ReleaseMark mark{&p};
        co_await NextFrame();
        self.SetActive(false);
        p.steps.push_back("after deactivation");  // the current step finishes
        co_await NextFrame();
        p.steps.push_back("never");
    };
    runner->StartSequence(script(p, runner->gameObject()));
    Step(3);
    EXPECT_EQ(p.steps, (std::vector<std::string>{"after deactivation"}));
    EXPECT_TRUE(p.released);
}

TEST_F(SequenceTest, StartOnInactiveObjectWarnsAndFailureIsLogged) {
    LogCapture log;
    GameObject* o = GameObject::Create("o");
    auto* runner = o->AddComponent<Runner>();
    o->SetActive(false);
    Probe p;
    bool flag = false;
    EXPECT_FALSE(runner->StartSequence(Script(p, flag)).running());
    // The coroutine object was made, but its body had not begun when the start was refused, so not
    // even "start" is noted.
    EXPECT_TRUE(p.steps.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);

    o->SetActive(true);
    // The throw comes after a NextFrame, so it is raised while the frame loop resumes the sequence
    // and not inside StartSequence, where the test could have caught it.
    auto failing = []() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("sequence broke");
    };
    runner->StartSequence(failing());
    Step(2);
    EXPECT_EQ(log.Count(LogLevel::Error, "sequence broke"), 1);
}
