#pragma once
// A particle effect simulated on the CPU in game time after each frame's
// updates, and drawn as camera-facing soft discs (or the material's main
// texture), alpha blended and unlit. Random starts come from the engine
// generator, so a seeded run repeats exactly.
//
// Play starts (or restarts) the emission cycle of `duration` seconds with its
// bursts; a looping system starts the next cycle when one ends. Stop ends the
// emission and lets living particles run out; Clear removes them.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// A value drawn uniformly from [min, max] per particle.
struct ParticleRange {
    float min = 1.f;
    float max = 1.f;
    float Draw() const;
};

enum class ParticleShape {
    Sphere,  // from a random point inside the sphere, moving outward
    Cone,    // from a disc of `shapeRadius`, moving along local +Z within `shapeAngle` degrees of it
};

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0.f;  // seconds into the cycle
        int count = 10;
    };
    struct Particle {
        glm::vec3 position;  // world space, or local when simulateInWorldSpace is false
        glm::vec3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
        glm::vec4 color{1.f};
    };

    ParticleSystem() : Renderer(RendererKind::Particles) {}

    // --- main settings
    float duration = 1.f;
    bool looping = true;
    // Plays on the object's first frame unless Play was called before.
    bool playOnAwake = true;
    ParticleRange startLifetime{1.f, 1.f};
    ParticleRange startSpeed{5.f, 5.f};
    ParticleRange startSize{0.2f, 0.2f};
    glm::vec4 startColor{1.f};
    // Multiplies the engine's gravity (9.81 down).
    float gravityModifier = 0.f;
    bool simulateInWorldSpace = true;
    int maxParticles = 1000;
    // --- emission
    float rateOverTime = 10.f;     // per second
    float rateOverDistance = 0.f;  // per metre the object moves
    std::vector<Burst> bursts;
    // --- shape
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.f;
    float shapeAngle = 25.f;
    // --- over the lifetime: colour and size multipliers from birth to death
    glm::vec4 colorOverLifetimeStart{1.f};
    glm::vec4 colorOverLifetimeEnd{1.f};
    float sizeOverLifetimeStart = 1.f;
    float sizeOverLifetimeEnd = 1.f;

    // Play, Stop and Clear act on the particle systems below this one too,
    // unless withChildren is false, so an effect built of several systems
    // (sparks and smoke) is driven from its root.
    void Play(bool withChildren = true);
    // Stops emitting; with clear, also removes the living particles.
    void Stop(bool clear = false, bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Colour and size of a particle now, with the over-lifetime multipliers.
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // A particle's position in world space.
    glm::vec3 WorldPosition(const Particle& p) const;

    void Start() override;
    void LateUpdate() override;
    Bounds bounds() const override;

private:
    void Simulate(float dt);
    void EmitOne();
    void StartCycle();
    template <class Action>
    void ForEach(bool withChildren, Action action);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.f;
    size_t nextBurst_ = 0;
    float rateDebt_ = 0.f;      // fractional particles owed by the rates
    glm::vec3 lastPosition_{0.f};
};

}  // namespace engine
