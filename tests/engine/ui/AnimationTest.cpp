// Named clips on scene and interface objects: lengths, ends, loops, time
// modes and the ready-made clips.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class AnimationTest : public test::UiFixture {};

// The track moves Door/Panel from y 0 to y 2 over the given seconds. The path starts below the
// object that holds the Animation, so a test has to build a Door with a Panel under that object.
std::shared_ptr<AnimationClip> Lift(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddTrack("Door/Panel", AnimationClip::Property::Position)
        .AddKey(0.f, glm::vec4(0.f))
        .AddKey(length, glm::vec4(0.f, 2.f, 0.f, 0.f));
    return clip;
}

TEST_F(AnimationTest, ClipLengthIsReadableAndTheClipEnds) {
    GameObject* door = GameObject::Create("Door");
    GameObject* panel = GameObject::Create("Panel", &door->transform());
    auto* anim = GameObject::Create("Root")->AddComponent<Animation>();
    door->transform().SetParent(&anim->transform());
    anim->AddClip(Lift("Door Start", 0.5f));
    EXPECT_FLOAT_EQ(anim->ClipLength("Door Start"), 0.5f);
    // The first clip added becomes the default without being named as such.
    EXPECT_EQ(anim->defaultClip(), "Door Start");

    ASSERT_TRUE(anim->Play("Door Start"));
    Step(29);  // 0.483 s
    EXPECT_TRUE(anim->IsPlaying("Door Start"));
    // After 29 of the clip's 30 frames a straight blend would give 2 * 0.483 / 0.5, about 1.93, so
    // 1.8 leaves some room for easing.
    EXPECT_GT(panel->transform().localPosition().y, 1.8f);
    Step(3);  // 0.533 s
    EXPECT_FALSE(anim->IsPlaying("Door Start"));
    EXPECT_FALSE(anim->isPlaying());
    // Steps beyond the end leave the panel exactly on the last key, with no overshoot.
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(0.f, 2.f, 0.f));

    LogCapture log;
    EXPECT_FALSE(anim->Play("Door End"));
    EXPECT_FLOAT_EQ(anim->ClipLength("Door End"), 0.f);
    // Play and ClipLength each warn once about the missing name, and answer with false and 0
    // instead of failing.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Door End"), 2);
}

TEST_F(AnimationTest, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    auto* game = GameObject::Create("Game")->AddComponent<Animation>();
    auto* real = GameObject::Create("Real")->AddComponent<Animation>();
    real->SetUseUnscaledTime(true);
    for (Animation* a : {game, real}) {
        GameObject::Create("Door", &a->transform());
        GameObject::Create("Panel", a->transform().Find("Door"));
        a->AddClip(Lift("lift", 0.5f));
        a->Play("lift");
    }
    Time::SetTimeScale(0.f);
    // Sixty frames are one second, twice the clip's length, so the clip on real time is over while
    // the other has not left its first key.
    Step(60);
    EXPECT_TRUE(game->IsPlaying("lift"));
    EXPECT_EQ(game->transform().Find("Door/Panel")->localPosition(), glm::vec3(0.f));
    EXPECT_FALSE(real->IsPlaying("lift"));
    // The time scale is set by a static call and belongs to no object of this test, so it is put
    // back by hand.
    Time::SetTimeScale(1.f);
}

TEST_F(AnimationTest, ReadyMadeClipsEndWhereTheySay) {
    struct Case {
        const char* what;
        std::shared_ptr<AnimationClip> clip;
        glm::vec2 position;  // anchored, at the end
        float scale, alpha;
    };
    const glm::vec2 rest(100.f, 50.f);
    // Rest is where the box stands before the clip plays. Slides and shakes are offsets from it:
    // sliding out by the top ends 300 units higher, at (100, 350), while sliding in ends at rest
    // itself.
    const Case cases[] = {
        {"show", AnimationClips::Show(), rest, 1.f, 1.f},
        {"hide", AnimationClips::Hide(), rest, 0.f, 0.f},
        {"slide in", AnimationClips::SlideIn("in", AnimationClips::Side::Left, 500.f), rest, 1.f, 1.f},
        {"slide out", AnimationClips::SlideOut("out", AnimationClips::Side::Top, 300.f), rest + glm::vec2(0, 300), 1.f, 1.f},
        {"shake", AnimationClips::Shake(), rest, 1.f, 1.f},
        {"fade", AnimationClips::Fade("fade", 1.f, 0.25f), rest, 1.f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new box, so the end pose of one clip, such as the zero scale after
        // hiding, is not the rest pose of the next.
        RectTransform& rt = Box("panel", rest, {200.f, 200.f});
        auto* group = rt.gameObject().AddComponent<CanvasGroup>();
        auto* anim = rt.gameObject().AddComponent<Animation>();
        anim->AddClip(c.clip);
        const float length = anim->ClipLength(c.clip->name());
        EXPECT_GT(length, 0.f);
        anim->Play(c.clip->name());
        // The cast drops a part frame and the two extra frames make up for it: a clip of 0.25 s
        // gets 15 + 2 steps, enough to pass its end.
        Step(static_cast<int>(length * 60.f) + 2);
        EXPECT_FALSE(anim->isPlaying());
        EXPECT_NEAR(rt.anchoredPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(rt.anchoredPosition().y, c.position.y, 1e-3f);
        EXPECT_NEAR(rt.transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(group->alpha(), c.alpha, 1e-4f);
        GameObject::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(AnimationTest, PulseLoopsAroundTheRestScaleAndRewinds) {
    RectTransform& rt = Box("dot", {0.f, 0.f}, {50.f, 50.f});
    // A rest scale other than 1 shows that clips multiply the object's own scale: a pulse of 0.1
    // peaks at 2 * 1.1 = 2.2, not at 1.1.
    rt.transform().SetLocalScale(glm::vec3(2.f));
    auto* anim = rt.gameObject().AddComponent<Animation>();
    anim->AddClip(AnimationClips::Pulse("pulse", 0.8f, 0.1f));
    anim->AddClip(AnimationClips::Show());
    anim->Play("pulse");
    // Both start outside the range the scale can reach, so the first frame replaces them.
    float lo = 10.f, hi = 0.f;
    for (int i = 0; i < 120; ++i) {
        Step();
        lo = std::min(lo, rt.transform().localScale().x);
        hi = std::max(hi, rt.transform().localScale().x);
    }
    EXPECT_TRUE(anim->IsPlaying("pulse"));
    EXPECT_NEAR(lo, 2.f, 0.01f);
    EXPECT_NEAR(hi, 2.2f, 0.01f);
    anim->Stop();
    // Stopping may leave the scale anywhere between 2 and 2.2; the rewind is what brings back the
    // rest value.
    anim->Rewind("pulse");
    EXPECT_FLOAT_EQ(rt.transform().localScale().x, 2.f);
    // Another clip scales from the same rest value, not from where the pulse left it.
    anim->Play("show");
    Step(30);
    EXPECT_FLOAT_EQ(rt.transform().localScale().x, 2.f);
}

}  // namespace
