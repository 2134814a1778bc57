#pragma once

// The engine's random numbers: integer ranges exclude the upper bound, float
// ranges include both bounds.
//
// The generator is xoshiro128** seeded through splitmix64, and every mapping
// uses integer arithmetic or correctly rounded IEEE operations (no sin or
// cos, no sums a fused multiply-add could change), so a seed gives the
// same values with any compiler, standard library or CPU. Levels made with a
// fixed seed depend on that: changing any sequence here changes them.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace engine {

// One random stream. Copyable, so a stream can be saved and resumed.
class RandomState {
public:
    // The seed of a stream nobody seeded, the shared one included: runs are
    // repeatable unless the program seeds from the clock or --seed.
    static constexpr std::uint64_t kDefaultSeed = 0x5EED5EED5EED5EEDull;

    explicit RandomState(std::uint64_t seed = kDefaultSeed);

    void InitState(std::uint64_t seed);

    // The next raw 32 bits.
    std::uint32_t NextUInt();

    // Uniform in [minInclusive, maxExclusive), without modulo bias. Equal
    // bounds return minInclusive. Reversed bounds give (maxExclusive,
    // minInclusive]: the second bound is never returned either way.
    int Range(int minInclusive, int maxExclusive);

    // Uniform in [minInclusive, maxInclusive], both reachable; reversed bounds
    // work the same way round.
    float Range(float minInclusive, float maxInclusive);

    // Uniform in [0, 1], both reachable (2^24 evenly spaced values).
    float value();

    glm::vec3 insideUnitSphere();
    glm::vec2 insideUnitCircle();
    glm::vec3 onUnitSphere();
    // Uniformly distributed over all orientations; unit length.
    glm::quat rotation();

    // The mappings used above, exposed so their ends can be checked exactly.
    // UnitFromBits: 0 -> 0.0f, 0xFFFFFFFF -> 1.0f (the top 24 bits count).
    static float UnitFromBits(std::uint32_t bits);
    // unit 0 -> a, 1 -> b exactly, in between stays within [min(a,b), max(a,b)].
    static float MapRange(float a, float b, float unit);

    bool operator==(const RandomState&) const = default;

private:
    std::uint32_t Below(std::uint32_t bound);
    std::int64_t LatticeCoordinate();

    std::array<std::uint32_t, 4> state_{};
};

// The process-wide stream. Main thread only: it has no lock. Tools that need
// independent streams own RandomState objects instead.
class Random {
public:
    Random() = delete;

    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
    static glm::vec3 onUnitSphere();
    static glm::quat rotation();

    // Save and restore the shared stream, e.g. around a generator that must
    // not disturb the game's sequence.
    static RandomState GetState();
    static void SetState(const RandomState& state);
};

}  // namespace engine
