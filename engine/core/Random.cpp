/*
 * Produces repeatable random numbers, points and rotations from four 32-bit words of state.
 * InitState spreads a seed over them, NextUInt advances them, and the other draws are built on
 * NextUInt. Shapes are drawn by rejection on an integer lattice, so the number of draws per call
 * varies. The Random functions use one shared RandomState without a lock, so callers on several
 * threads must synchronise.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A function-local static, so other static initialisers may draw numbers too.
RandomState& Shared() {
    static RandomState state;
    return state;
}

// Advances x by reference, so two calls in a row give different values.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Sample points are odd integers in [-kLattice, kLattice] scaled by 1/kLattice:
// symmetric about zero, and their squared lengths are exact in int64.
constexpr std::int64_t kLattice = (1 << 24) - 1;
constexpr std::int64_t kLatticeSqr = kLattice * kLattice;

}  // namespace

RandomState::RandomState(std::uint64_t seed) { InitState(seed); }

void RandomState::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // xoshiro never leaves the all-zero state.
    if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;
}

// The result is taken from the state before it advances. The order of the updates matters: t needs
// the old state_[1], and each xor uses words changed by the lines above it.
std::uint32_t RandomState::NextUInt() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

std::uint32_t RandomState::Below(std::uint32_t bound) {
    // Lemire's multiply-shift; redrawing the low products under 2^32 mod bound
    // makes every result equally likely.
    std::uint64_t product = std::uint64_t{NextUInt()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    // The threshold is below bound, so a low word of at least bound is accepted without the costly
    // modulo. For bound 6 the threshold is 4: a draw of 2^31 gives 3 * 2^32, whose low word 0 is
    // redrawn.
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int RandomState::Range(int minInclusive, int maxExclusive) {
    // In 64 bits the difference cannot overflow; the widest int range, 2^32 - 1, still fits
    // Below's argument.
    const std::int64_t lo = minInclusive, hi = maxExclusive;
    if (lo < hi) return static_cast<int>(lo + Below(static_cast<std::uint32_t>(hi - lo)));
    // Reversed bounds count down: Range(5, 2) gives 5, 4 or 3. Equal bounds return that value
    // without using a draw.
    if (lo > hi) return static_cast<int>(lo - Below(static_cast<std::uint32_t>(lo - hi)));
    return minInclusive;
}

float RandomState::UnitFromBits(std::uint32_t bits) {
    // Keeps the top 24 bits, which a float holds exactly. The largest, 2^24 - 1, equals kLattice,
    // so 1.0 can occur as well as 0.0.
    return static_cast<float>(bits >> 8) / static_cast<float>(kLattice);
}

float RandomState::MapRange(float a, float b, float unit) {
    if (unit <= 0.0f) return a;
    if (unit >= 1.0f) return b;
    // Float products are exact in double, so contracting this into a fused
    // multiply-add cannot change the result on any platform.
    const float rest = 1.0f - unit;
    const double mixed = double{a} * double{rest} + double{b} * double{unit};
    // Rounding cannot push the result outside the range, and min and max allow a > b. From 10 to
    // 20 at 0.25 the sum is 7.5 + 5 = 12.5.
    return std::clamp(static_cast<float>(mixed), std::min(a, b), std::max(a, b));
}

float RandomState::Range(float minInclusive, float maxInclusive) {
    return MapRange(minInclusive, maxInclusive, value());
}

float RandomState::value() { return UnitFromBits(NextUInt()); }

std::int64_t RandomState::LatticeCoordinate() {
    // Maps 0 to -16777215 and 16777215 to +16777215 in steps of 2. The result is odd, so never
    // zero.
    return 2 * static_cast<std::int64_t>(NextUInt() >> 8) - kLattice;
}

glm::vec3 RandomState::insideUnitSphere() {
    for (;;) {
        // Separate declarators are evaluated left to right, which fixes the draw that each axis
        // gets. As function arguments their order would be up to the compiler, and a seed could
        // give different points.
        const std::int64_t x = LatticeCoordinate(), y = LatticeCoordinate(), z = LatticeCoordinate();
        // The test is in integers, so rounding cannot change which points pass. About 52% of the
        // cube lies in the ball, so roughly two tries are usual.
        if (x * x + y * y + z * z <= kLatticeSqr) {
            const auto scale = static_cast<float>(kLattice);
            return glm::vec3(static_cast<float>(x) / scale, static_cast<float>(y) / scale,
                             static_cast<float>(z) / scale);
        }
    }
}

glm::vec2 RandomState::insideUnitCircle() {
    for (;;) {
        const std::int64_t x = LatticeCoordinate(), y = LatticeCoordinate();
        // About 79% of the square passes.
        if (x * x + y * y <= kLatticeSqr) {
            const auto scale = static_cast<float>(kLattice);
            return glm::vec2(static_cast<float>(x) / scale, static_cast<float>(y) / scale);
        }
    }
}

glm::vec3 RandomState::onUnitSphere() {
    // Directions of points in the ball are uniform; the inner core is skipped
    // so the lattice is fine enough everywhere. sqrt and division are
    // correctly rounded by IEEE, unlike sin and cos.
    for (;;) {
        const std::int64_t x = LatticeCoordinate(), y = LatticeCoordinate(), z = LatticeCoordinate();
        const std::int64_t sqr = x * x + y * y + z * z;
        // A sixteenth of the squared radius is a quarter of the radius, so length is never near
        // zero in the divisions below.
        if (sqr <= kLatticeSqr && sqr >= kLatticeSqr / 16) {
            const double length = std::sqrt(static_cast<double>(sqr));
            return glm::vec3(static_cast<float>(static_cast<double>(x) / length),
                             static_cast<float>(static_cast<double>(y) / length),
                             static_cast<float>(static_cast<double>(z) / length));
        }
    }
}

glm::quat RandomState::rotation() {
    // A uniform direction in 4D is a uniform rotation.
    for (;;) {
        const std::int64_t w = LatticeCoordinate(), x = LatticeCoordinate(),
                           y = LatticeCoordinate(), z = LatticeCoordinate();
        const std::int64_t sqr = w * w + x * x + y * y + z * z;
        // The 4D ball fills about 31% of its cube, so this takes a little over three tries on
        // average, at four draws each.
        if (sqr <= kLatticeSqr && sqr >= kLatticeSqr / 16) {
            const double length = std::sqrt(static_cast<double>(sqr));
            return glm::quat(static_cast<float>(static_cast<double>(w) / length),
                             static_cast<float>(static_cast<double>(x) / length),
                             static_cast<float>(static_cast<double>(y) / length),
                             static_cast<float>(static_cast<double>(z) / length));
        }
    }
}

void Random::InitState(std::uint64_t seed) { Shared().InitState(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().Range(minInclusive, maxInclusive);
}
float Random::value() { return Shared().value(); }
glm::vec3 Random::insideUnitSphere() { return Shared().insideUnitSphere(); }
glm::vec2 Random::insideUnitCircle() { return Shared().insideUnitCircle(); }
glm::vec3 Random::onUnitSphere() { return Shared().onUnitSphere(); }
glm::quat Random::rotation() { return Shared().rotation(); }
// Returns a copy, which later draws leave unchanged; passing it to SetState repeats the sequence
// from that point.
RandomState Random::GetState() { return Shared(); }
void Random::SetState(const RandomState& state) { Shared() = state; }

}  // namespace engine
