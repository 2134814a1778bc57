/*
 * These tests step a simulated scene frame by frame and check the particles and trail points left
 * alive. The expected numbers follow from about 60 frames per second, so a count passed to Step is
 * also a span of time. Particle tests start from a quiet emitter and switch on only the emission
 * they measure, while the trail test moves its object by hand between frames. Settings are made
 * before the first Step, Play or Emit that depends on them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::ParticleSystem;

class EffectsTest : public test::CoreFixture {
protected:
    // Emission over time, looping and automatic start are all off, so a test sees only the
    // particles it asks for. The emitter sits away from the origin, and its shape keeps the
    // component's default.
    ParticleSystem* NewSystem() {
        engine::GameObject* object = engine::GameObject::Create("Sparks");
        object->transform().SetPosition({1.f, 2.f, 3.f});
        auto* p = object->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->rateOverTime = 0.f;
        p->looping = false;
        return p;
    }
};

TEST_F(EffectsTest, ParticlesRepeatExactlyFromTheSameSeed) {
    auto run = [&] {
        // Seeding inside the lambda puts the shared generator back to the same state for each run;
        // otherwise the second run would continue the first one's sequence.
        engine::Random::InitState(1234);
        ParticleSystem* p = NewSystem();
        p->rateOverTime = 30.f;
        p->startSpeed = {1.f, 4.f};
        p->startSize = {0.1f, 0.5f};
        p->shape = engine::ParticleShape::Sphere;
        p->shapeRadius = 0.5f;
        p->Play();
        Step(20);
        auto particles = p->particles();
        engine::GameObject::DestroyImmediate(&p->gameObject());
        return particles;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // A rate of 30 over 20 frames (a third of a second) gives about 10 particles, so the loop
    // below has something to compare.
    ASSERT_GT(first.size(), 5u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].size, second[i].size);
    }
}

TEST_F(EffectsTest, BurstsFireOnceAndParticlesDieAtTheirLifetime) {
    ParticleSystem* p = NewSystem();
    p->duration = 0.5f;
    p->startLifetime = {0.3f, 0.3f};
    p->bursts = {{0.f, 12}, {0.2f, 5}};
    p->Play();
    Step(1);
    EXPECT_EQ(p->particleCount(), 12);
    // 13 frames have now run, about 0.22 s: the burst at 0.2 s has fired and the first 12, which
    // live 0.3 s, are still there, hence 12 + 5.
    Step(12);  // 0.2 s
    EXPECT_EQ(p->particleCount(), 17);
    Step(30);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying()) << "a cycle that does not loop ends";
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(EffectsTest, StopLetsTheLivingRunOutWhileClearRemovesThem) {
    ParticleSystem* p = NewSystem();
    p->looping = true;
    p->rateOverTime = 60.f;
    p->startLifetime = {1.f, 1.f};
    p->Play();
    Step(30);
    const int alive = p->particleCount();
    ASSERT_GT(alive, 20);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    // The oldest particle is now about 40 frames old, 0.67 s of its 1 s life, so some must remain,
    // and a count above the earlier one would mean emission had gone on.
    Step(10);
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_LE(p->particleCount(), alive);
    EXPECT_TRUE(p->IsAlive());
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(EffectsTest, PlayStopAndClearDriveTheSystemsBelowUnlessToldNot) {
    ParticleSystem* root = NewSystem();
    engine::GameObject* smoke = engine::GameObject::Create("Smoke", &root->transform());
    auto* child = smoke->AddComponent<ParticleSystem>();
    Step(1);  // both played on their first frame
    root->Stop(true);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    // Emitting directly gives the child particles whatever its rate, so the zero after Clear shows
    // that the call reached it.
    child->Emit(5);
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(EffectsTest, ConeParticlesFlyAlongTheEmittersForwardAndGravityPullsThemDown) {
    ParticleSystem* p = NewSystem();
    p->transform().SetRotation(engine::Euler(-90.f, 0.f, 0.f));  // +Z turned up
    // With no spread the cone has a single direction, which lets the velocity be compared with
    // straight up.
    p->shapeAngle = 0.f;
    p->startSpeed = {5.f, 5.f};
    p->startLifetime = {5.f, 5.f};
    p->gravityModifier = 1.f;
    p->Emit(1);
    const glm::vec3 start = p->particles()[0].position;
    EXPECT_NEAR(glm::distance(glm::normalize(p->particles()[0].velocity), glm::vec3(0, 1, 0)), 0.f, 1e-4f);
    Step(60);  // about 1 s: 5 up, 4.9 down
    // The expected rise is only 5 - 4.905 = 0.095; the tolerance leaves room for the error of
    // integrating in 60 steps, about 0.08.
    EXPECT_NEAR(p->particles()[0].position.y - start.y, 5.f - 0.5f * 9.81f, 0.2f);
}

TEST_F(EffectsTest, TrailsForgetPointsOlderThanTheirTime) {
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    auto* trail = shot->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        shot->transform().SetPosition({0.5f * static_cast<float>(i), 0.f, 0.f});
        Step(1);
    }
    // 0.25 s at 60 frames per second keeps about 15 points, the newest at the shot.
    EXPECT_NEAR(static_cast<int>(trail->points().size()), 16, 1);
    EXPECT_EQ(trail->points().back().position, shot->transform().position());
    trail->emitting = false;
    // 20 frames are 0.33 s, longer than the trail's 0.25 s, so the last point laid has expired
    // too.
    Step(20);
    EXPECT_TRUE(trail->points().empty());

    trail->emitting = true;
    for (int i = 0; i < 5; ++i) Step(1);  // standing still: one laid point and the head
    EXPECT_EQ(trail->points().size(), 2u);
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace
