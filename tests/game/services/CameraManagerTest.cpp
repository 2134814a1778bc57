/*
 * Runs a table of camera situations through one parameterised test. Each case acts on a rig with a
 * child camera, then the test steps a fixed number of frames and samples position, shake, field of
 * view and time scale after each one. The case's own check judges the whole trace, so it can test
 * the course of an effect as well as its end. Shakes, following a target, zooms and slow motion
 * are covered. The time scale is shared by the whole process and is put back after each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/services/CameraManager.h"
#include "tests/support/CoreFixture.h"

using game::CameraManager;

namespace {

// What the rig looks like after one frame.
struct Sample {
    glm::vec3 rig;
    glm::vec3 shakeOffset;
    float shakeDuration;
    float fov;
    float timeScale;
};
using Trace = std::vector<Sample>;

// Needed because the two types refer to each other: a case's action takes the fixture, and the
// fixture takes the case as its parameter type.
class CameraManagerTest;

struct CameraCase {
    const char* name;
    bool withTarget;  // a target at the origin, the rig already on it
    // Runs once the rig has had its first frame; may step frames itself.
    std::function<void(CameraManagerTest&)> act;
    int frames;  // traced after the action; the trace's first sample is taken before them
    std::function<void(const CameraManager&, const Trace&)> check;
};

// The lambdas in the table are not members of the fixture, so the rig, the camera and Step are
// made public for them.
class CameraManagerTest : public test::CoreFixture, public ::testing::WithParamInterface<CameraCase> {
protected:
    CameraManagerTest() {
        engine::GameObject* rig = engine::GameObject::Create("CameraRig");
        // A place away from the origin and from the follow offset, so that any unwanted movement
        // shows in the case without a target.
        rig->transform().SetPosition({3.f, 4.f, 5.f});
        cameraManager = rig->AddComponent<CameraManager>();
        engine::GameObject* view = engine::GameObject::Create("Main Camera", &rig->transform());
        view->SetTag(engine::Camera::kMainCameraTag);
        camera = view->AddComponent<engine::Camera>();
    }
    // The time scale is static and outlives the scene; a slow-motion case that ended early would
    // otherwise slow the tests after it.
    ~CameraManagerTest() override { engine::Time::SetTimeScale(1.f); }

    Sample Now() const {
        return {cameraManager->transform().position(), cameraManager->shakeOffset, cameraManager->shakeDuration,
                camera->fieldOfView, engine::Time::timeScale()};
    }

public:
    CameraManager* cameraManager;
    engine::Camera* camera;
    using test::CoreFixture::Step;
};

// Every frame's displacement stays within the magnitude scaled by the time
// left, something shakes at first, and nothing once the time has run out.
void ExpectFadingShake(const CameraManager& c, const Trace& trace, float duration, float magnitude) {
    EXPECT_FLOAT_EQ(trace.front().shakeDuration, duration);
    EXPECT_FLOAT_EQ(c.shakeMagnitude, magnitude);
    EXPECT_FLOAT_EQ(c.shakeFadeTime, duration);
    float early = 0.f;
    for (size_t k = 1; k < trace.size(); ++k) {
        // A frame is bounded by the time left after the frame before it. With duration and
        // magnitude both 0.5 and 0.25 s left, each axis may move at most 0.5 * 0.25 / 0.5 = 0.25;
        // the 1e-5 absorbs rounding.
        const float left = std::max(trace[k - 1].shakeDuration, 0.f);
        const float bound = magnitude * left / duration + 1e-5f;
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(trace[k].shakeOffset[axis]), bound) << "frame " << k;
        // Only the largest of the first five offsets has to differ from zero, so a single still
        // frame does not fail the check.
        if (k <= 5) early = std::max(early, glm::length(trace[k].shakeOffset));
        // The frame in which the time runs out may still be displaced; exact zero is required from
        // the next one on.
        if (trace[k - 1].shakeDuration <= 0.f) {
            EXPECT_EQ(trace[k].shakeOffset, glm::vec3(0.f)) << "frame " << k;
        }
    }
    EXPECT_GT(early, 0.f);
    EXPECT_LE(trace.back().shakeDuration, 0.f);
    EXPECT_EQ(trace.back().shakeOffset, glm::vec3(0.f));
}

// The field of view of a zoom from `from` to `to` over `duration`, `elapsed` in.
float ZoomAt(float from, float to, float duration, float elapsed) {
    return from + std::min(1.f, elapsed / duration) * (to - from);
}

constexpr float kFrame = 1.f / 60.f;

// Frame counts are chosen to outlast the effect under test: 40 frames are about 0.67 s for a
// half-second shake, and 130 are about 2.17 s for one of two seconds.
const CameraCase kCases[] = {
    {"ShakeOfZeroBecomesHalfASecondOfHalfAUnitAndFades", true,
     [](CameraManagerTest& t) { t.cameraManager->ShakeCamera(0.f, 0.f); }, 40,
     [](const CameraManager& c, const Trace& trace) { ExpectFadingShake(c, trace, 0.5f, 0.5f); }},
    {"NegativeShakeValuesAlsoBecomeHalf", true,
     [](CameraManagerTest& t) { t.cameraManager->ShakeCamera(-1.f, 0.2f); }, 40,
     [](const CameraManager& c, const Trace& trace) { ExpectFadingShake(c, trace, 0.5f, 0.2f); }},
    {"ALongShakeKeepsItsDurationAndMagnitude", true,
     [](CameraManagerTest& t) { t.cameraManager->ShakeCamera(2.f, 0.1f); }, 130,
     [](const CameraManager& c, const Trace& trace) { ExpectFadingShake(c, trace, 2.f, 0.1f); }},
    {"NoTargetMovesNeitherTheRigNorTheView", false,
     [](CameraManagerTest& t) {
         // The view starts away from TargetFov and a shake is requested as well, so any easing or
         // displacement would show against the fixed values in the check.
         t.camera->fieldOfView = 50.f;
         t.cameraManager->TargetFov = 70.f;
         t.cameraManager->ShakeCamera(0.5f, 0.5f);
     },
     30,
     [](const CameraManager&, const Trace& trace) {
         for (const Sample& s : trace) {
             EXPECT_EQ(s.rig, glm::vec3(3.f, 4.f, 5.f));
             EXPECT_EQ(s.fov, 50.f);
         }
     }},
    {"WithATargetTheRigGlidesOntoItsOffsetAndTheViewEases", false,
     [](CameraManagerTest& t) {
         t.cameraManager->target = &engine::GameObject::Create("Target")->transform();
         t.cameraManager->TargetFov = 68.f;
     },
     240,
     [](const CameraManager&, const Trace& trace) {
         for (size_t k = 1; k < trace.size(); ++k) {
             // The rise has to be strict in each of the 240 frames, so a view that jumps to 68 and
             // rests there fails just as one that overshoots does.
             EXPECT_GT(trace[k].fov, trace[k - 1].fov);
             EXPECT_LE(trace[k].fov, 68.f);
         }
         EXPECT_NEAR(trace.back().fov, 68.f, 0.01f);
         // The target stands at the origin, so the rig's resting place is the offset itself.
         EXPECT_LT(glm::length(trace.back().rig - glm::vec3(0.f, 15.f, -15.f)), 0.01f);
     }},
    {"AZoomPastTheUpperBoundEndsAtIt", false,
     [](CameraManagerTest& t) {
         t.camera->fieldOfView = 45.f;
         t.cameraManager->SetZoom(1.f, 100.f);
     },
     70,
     [](const CameraManager& c, const Trace& trace) {
         EXPECT_EQ(trace.front().fov, 45.f) << "the first frame shows the start";
         // The limit applies to the zoom's end value, not to each frame's result: halfway is 52.5,
         // between 45 and 60. Heading for 100 and cutting off at 60 would already show 60 here.
         EXPECT_NEAR(trace[30].fov, ZoomAt(45.f, 60.f, 1.f, 30 * kFrame), 0.01f);
         EXPECT_EQ(trace.back().fov, 60.f);
         // The value remembered is the one asked for, not the bounded 60.
         EXPECT_EQ(c.lastZoomValue, 100.f);
         EXPECT_FALSE(c.isZooming);
     }},
    {"AZoomBelowTheLowerBoundEndsAtIt", false, [](CameraManagerTest& t) { t.cameraManager->SetZoom(0.5f, 10.f); },
     40,
     [](const CameraManager& c, const Trace& trace) {
         // Sorted when read backwards means that the view never widens from one frame to the next
         // on its way down.
         EXPECT_TRUE(std::is_sorted(trace.rbegin(), trace.rend(),
                                    [](const Sample& a, const Sample& b) { return a.fov < b.fov; }));
         EXPECT_EQ(trace.back().fov, 40.f);
         EXPECT_FALSE(c.isZooming);
     }},
    {"TheRunningZoomsOwnValueAgainIsIgnored", false,
     [](CameraManagerTest& t) {
         t.cameraManager->SetZoom(1.f, 50.f);
         t.Step(30);
         t.cameraManager->SetZoom(1.f, 50.f);
     },
     40,
     [](const CameraManager& c, const Trace& trace) {
         // Only the first zoom writes the view: a second one would start at 55.
         EXPECT_NEAR(trace[15].fov, ZoomAt(60.f, 50.f, 1.f, 45 * kFrame), 0.01f);
         EXPECT_EQ(trace.back().fov, 50.f);
         EXPECT_FALSE(c.isZooming);
     }},
    {"AnotherValueStartsASecondZoomAlongside", false,
     [](CameraManagerTest& t) {
         t.cameraManager->SetZoom(1.f, 50.f);
         t.Step(30);
         // The first zoom is half done here and ends 30 frames into the trace; the second ends
         // after 60, so it has the last word and the view rests at 44.
         t.cameraManager->SetZoom(1.f, 44.f);
     },
     70,
     [](const CameraManager& c, const Trace& trace) {
         EXPECT_EQ(c.lastZoomValue, 44.f);
         EXPECT_EQ(trace.back().fov, 44.f);
     }},
    {"SlowMotionRampsTowardItsTargetThenReturnsToExactlyOne", false,
     [](CameraManagerTest& t) { t.cameraManager->SetSlowMotion(0.3f, 0.1f, 0.4f); }, 120,
     [](const CameraManager&, const Trace& trace) {
         for (size_t k = 0; k < 5; ++k) EXPECT_EQ(trace[k].timeScale, 1.f) << "the delay, frame " << k;
         const auto slowest = std::min_element(trace.begin(), trace.end(), [](const Sample& a, const Sample& b) {
             return a.timeScale < b.timeScale;
         });
         EXPECT_NEAR(slowest->timeScale, 0.3f, 1e-6f) << "the ramp reaches its target";
         // Starts at sample 7, compared with sample 6, which leaves the frames around the end of
         // the delay unchecked. From there the scale must fall in every frame down to the slowest
         // one.
         for (auto s = trace.begin() + 7; s != slowest; ++s) EXPECT_LT(s->timeScale, (s - 1)->timeScale);
         EXPECT_EQ(trace.back().timeScale, 1.f);
     }},
    {"SlowMotionWithNoDurationStaysAtOne", false,
     [](CameraManagerTest& t) { t.cameraManager->SetSlowMotion(0.5f, 0.f, 0.f); }, 10,
     [](const CameraManager&, const Trace& trace) {
         for (const Sample& s : trace) EXPECT_EQ(s.timeScale, 1.f);
     }},
};

TEST_P(CameraManagerTest, EdgeCases) {
    const CameraCase& c = GetParam();
    if (c.withTarget) {
        cameraManager->target = &engine::GameObject::Create("Target")->transform();
        // The rig is placed on its offset beforehand, so that it has no way to glide while the
        // shake is measured.
        cameraManager->transform().SetPosition(cameraManager->offsetInLobby);
    }
    Step();  // the rig's first frame: camera and offset fetched
    c.act(*this);
    // Sampled after the action but before any further frame, so the first entry still holds the
    // full shake duration. The trace has `frames` + 1 entries, and index k means k frames after
    // the action.
    Trace trace{Now()};
    for (int i = 0; i < c.frames; ++i) {
        Step();
        trace.push_back(Now());
    }
    c.check(*cameraManager, trace);
}

// The case name becomes part of the test name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, CameraManagerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
