// A character's animation controller: states chosen by parameters, bones
// posed by the state's clip, triggers used once.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "tests/support/CoreFixture.h"

namespace {

using namespace engine;
using Mode = AnimatorController::Condition::Mode;
using Type = AnimatorController::ParameterType;

// A clip holding the bone "Body/Arm" at a height, repeating.
std::shared_ptr<AnimationClip> Hold(const char* name, float height, AnimationClip::WrapMode wrap) {
    // Both keys have the same height, so the arm's y tells which state poses it, whatever the time
    // within the clip.
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    clip->AddTrack("Body/Arm", AnimationClip::Property::Position)
        .AddKey(0.f, {0.f, height, 0.f, 0.f})
        .AddKey(0.2f, {0.f, height, 0.f, 0.f});
    return clip;
}

std::shared_ptr<const AnimatorController> Character() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", Type::Float);
    c->AddParameter("Shoot", Type::Trigger);
    c->AddParameter("Die", Type::Trigger);
    using W = AnimationClip::WrapMode;
    // Each state holds the arm at a height of its own, 0 to 4, which lets the tests tell the
    // states apart by the pose as well as by name.
    c->AddState("idle", Hold("idle", 0.f, W::Loop));
    c->AddState("walk", Hold("walk", 1.f, W::Loop));
    c->AddState("run", Hold("run", 2.f, W::Loop));
    c->AddState("shoot", Hold("shoot", 3.f, W::Once));
    c->AddState("die", Hold("die", 4.f, W::ClampForever));
    // Idle has no direct way to run: a speed of 1 goes from idle to walk and from there to run. At
    // 0.3 walk is stable, being above 0.1 and below 0.5.
    c->AddTransition("idle", "walk", {{"Speed", Mode::Greater, 0.1f}});
    c->AddTransition("walk", "idle", {{"Speed", Mode::Less, 0.1f}});
    c->AddTransition("walk", "run", {{"Speed", Mode::Greater, 0.5f}});
    c->AddTransition("run", "walk", {{"Speed", Mode::Less, 0.5f}});
    // The last argument is the cross-fade time. With zero the arm is at the new state's height in
    // the first frame.
    c->AddTransition("idle", "shoot", {{"Shoot", Mode::If}}, 0.f);
    // With no condition, only the exit time starts this transition: 1 stands for one full play of
    // the clip, here 0.2 s.
    c->AddTransition("shoot", "idle", {}, 0.f).exitTime = 1.f;
    // The empty source name ties this transition to no single state, so it needs no copy for each
    // of them.
    c->AddTransition("", "die", {{"Die", Mode::If}});
    return c;
}

class AnimatorTest : public test::CoreFixture {
protected:
    // The names Body and Arm have to match the path in the clips' tracks, which is looked up from
    // the object that holds the Animator.
    AnimatorTest() {
        GameObject* root = GameObject::Create("Enemy");
        GameObject* body = GameObject::Create("Body", &root->transform());
        arm = &GameObject::Create("Arm", &body->transform())->transform();
        animator = root->AddComponent<Animator>();
        animator->SetController(Character());
    }
    Animator* animator;
    Transform* arm;
};

TEST_F(AnimatorTest, StatesFollowTheParameters) {
    struct Step_ {
        const char* set;  // "Speed=0.3", "Shoot", "Die"
        const char* state;
        float armHeight;
    };
    // The rows build on each other: each starts in the state the row before left. Shoot expects
    // idle because the 0.2 s shot is over within 30 frames. Die has no transition out, so the last
    // speed changes nothing.
    const Step_ steps[] = {
        {"", "idle", 0.f},          {"Speed=0.3", "walk", 1.f}, {"Speed=0.9", "run", 2.f},
        {"Speed=0.3", "walk", 1.f}, {"Speed=0", "idle", 0.f},   {"Shoot", "idle", 0.f},
        {"Die", "die", 4.f},        {"Speed=0.9", "die", 4.f},
    };
    for (const Step_& s : steps) {
        SCOPED_TRACE(s.set);
        const std::string set = s.set;
        // Searching backwards from position 0 tests for a prefix, and 6 is the length of "Speed=".
        // The empty first row sets nothing and checks the starting state.
        if (set.rfind("Speed=", 0) == 0) animator->SetFloat("Speed", std::stof(set.substr(6)));
        if (set == "Shoot" || set == "Die") animator->SetTrigger(set);
        Step(30);  // half a second: long past the cross-fades and the shot
        EXPECT_EQ(animator->currentState(), s.state);
        EXPECT_FALSE(animator->IsInTransition());
        EXPECT_NEAR(arm->localPosition().y, s.armHeight, 1e-4f);
    }
    // Triggers are used up by the transition that took them.
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
}

TEST_F(AnimatorTest, ShootPlaysOnceThenReturnsAndCrossFadesBlend) {
    animator->SetTrigger("Shoot");
    Step();
    EXPECT_EQ(animator->currentState(), "shoot");
    EXPECT_NEAR(arm->localPosition().y, 3.f, 1e-4f);
    // Twenty frames are 0.33 s, longer than the 0.2 s clip, so the exit time has been reached.
    Step(20);
    EXPECT_EQ(animator->currentState(), "idle");

    animator->SetFloat("Speed", 1.f);
    Step();  // idle to walk over 0.1 s
    // One frame is about a sixth of the fade, so the arm has to lie strictly between idle's 0 and
    // walk's 1.
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_GT(arm->localPosition().y, 0.f);
    EXPECT_LT(arm->localPosition().y, 1.f);
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndReadAsZero) {
    LogCapture log;
    EXPECT_EQ(animator->GetFloat("Walk_ID"), 0.f);
    animator->SetFloat("Walk_ID", 3.f);
    animator->SetFloat("Walk_ID", 4.f);
    EXPECT_EQ(animator->GetFloat("Walk_ID"), 4.f);
    // Four calls used the undeclared name but only one warning came. The value set is still kept
    // and read back.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Walk_ID"), 1);
    animator->SetInteger("Count", 2);
    EXPECT_EQ(animator->GetInteger("Count"), 2);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesThePose) {
    animator->SetFloat("Speed", 1.f);
    Step(30);
    ASSERT_EQ(animator->currentState(), "run");
    animator->SetEnabled(false);
    // No state holds the arm at 5, so any pose written while disabled would show, including the
    // one the Die trigger would lead to.
    arm->SetLocalPosition(glm::vec3(5.f));
    animator->SetTrigger("Die");
    Step(30);
    EXPECT_EQ(arm->localPosition(), glm::vec3(5.f));
}

}  // namespace
