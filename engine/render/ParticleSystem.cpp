/*
 * Emits particles from a sphere or a cone, then ages, moves and drops them once per LateUpdate.
 * Play resets the cycle, and Simulate first advances the living particles and then emits from
 * bursts, time and distance travelled. Positions and velocities are in world or object space
 * depending on simulateInWorldSpace, so code that needs world positions goes through
 * WorldPosition.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

// A fixed value takes nothing from the random sequence.
float ParticleRange::Draw() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Start() {
    // Distance emission measures from here, so the first step does not count the way from some
    // earlier position.
    lastPosition_ = transform().position();
    if (playOnAwake && !playing_) Play();
}

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.playing_ = true;
        p.StartCycle();
        p.lastPosition_ = p.transform().position();
    });
}

void ParticleSystem::StartCycle() {
    cycleTime_ = 0.f;
    nextBurst_ = 0;
    rateDebt_ = 0.f;
    // Simulate walks the bursts with a single index and stops at the first one not yet due, so
    // they must be in time order.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        // Without clear, living particles go on moving and ageing to their end, because Simulate
        // advances them whether or not the system plays.
        p.playing_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    glm::vec3 localPos(0.f), localDir(0.f, 0.f, 1.f);
    if (shape == ParticleShape::Sphere) {
        localDir = Random::onUnitSphere();
        localPos = localDir * (shapeRadius * Random::value());
    } else {
        const glm::vec2 disc = Random::insideUnitCircle();
        localPos = glm::vec3(disc.x, disc.y, 0.f) * shapeRadius;
        // Spread within the cone: a random tilt up to shapeAngle in a random direction.
        const float tilt = Random::Range(0.f, shapeAngle) * Deg2Rad;
        const float around = Random::Range(0.f, 2.f * PI);
        // A unit vector measured from +Z: a tilt of 0 gives (0, 0, 1), and a tilt of 90 degrees
        // lies flat in the disc's plane.
        localDir = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
    }
    const float speed = startSpeed.Draw();
    const Transform& t = transform();
    if (simulateInWorldSpace) {
        p.position = t.TransformPoint(localPos);
        p.velocity = t.TransformDirection(localDir) * speed;
    } else {
        p.position = localPos;
        p.velocity = localDir * speed;
    }
    // The lower limit keeps age / lifetime in ColorOf and SizeOf from dividing by zero.
    p.lifetime = std::max(startLifetime.Draw(), 1e-3f);
    p.size = startSize.Draw();
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    // Age and move what is alive; the dead are dropped keeping birth order.
    glm::vec3 gravity(0.f, -kGravity * gravityModifier, 0.f);
    // Particles kept in object space need gravity in that space too, or a tilted object would make
    // them fall sideways.
    if (!simulateInWorldSpace) gravity = transform().InverseTransformDirection(gravity);
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // kept never runs ahead of the particle being read, so compacting in place overwrites only
        // entries already handled.
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    const glm::vec3 here = transform().position();
    if (playing_) {
        cycleTime_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) Emit(bursts[nextBurst_++].count);
        // The fraction carries over between steps: at 10 per second and a dt of 0.25 the debt is
        // 2.5, which emits 2 and leaves 0.5, so the next step emits 3.
        rateDebt_ += rateOverTime * dt + rateOverDistance * glm::distance(here, lastPosition_);
        const int due = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(due);
        Emit(due);
        // Tested after emission, so a burst timed exactly at duration still fires before the cycle
        // restarts or ends.
        if (cycleTime_ >= duration) {
            if (looping)
                StartCycle();
            else
                playing_ = false;
        }
    }
    // Updated while stopped as well, so the distance is that of one step only.
    lastPosition_ = here;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = Clamp01(p.age / p.lifetime);
    return p.color * (colorOverLifetimeStart + (colorOverLifetimeEnd - colorOverLifetimeStart) * t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = Clamp01(p.age / p.lifetime);
    return p.size * LerpUnclamped(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulateInWorldSpace ? p.position : transform().TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds{transform().position(), glm::vec3(0.f)};
    // Starts at a real particle so that the origin is not drawn into the box.
    Bounds b{WorldPosition(particles_.front()), glm::vec3(0.f)};
    float largest = 0.f;
    for (const Particle& p : particles_) {
        b.Encapsulate(WorldPosition(p));
        largest = std::max(largest, SizeOf(p));
    }
    // Uses the largest current size for all particles, so the box may be somewhat larger than
    // needed.
    b.extents += glm::vec3(largest * 0.5f);
    return b;
}

}  // namespace engine
