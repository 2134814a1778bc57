/*
 * Checks the seeded random generator for repeatability, exact output, range limits and even
 * distribution. RandomState objects carry their own sequence, while the static Random functions
 * draw from shared state that can be seeded, saved and restored. Draw order matters throughout,
 * because each draw advances the state that later draws depend on. Fixed seeds make the
 * statistical checks give the same result on each run.
 */
#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Mixing five kinds of draw means that a change in how much state one kind uses shifts the values
// after it. Separate statements keep the order fixed.
std::vector<float> MixedDraws(RandomState& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(r.Range(-1000, 1000)));
        out.push_back(r.Range(-5.0f, 5.0f));
        out.push_back(r.value());
        out.push_back(r.insideUnitSphere().x);
        out.push_back(r.rotation().w);
    }
    return out;
}

TEST(Random, SeedDeterminesTheSequence) {
    RandomState a(42), b(42), c(43);
    const std::vector<float> first = MixedDraws(a);
    EXPECT_EQ(first, MixedDraws(b));
    EXPECT_NE(first, MixedDraws(c));

    // Reseeding must restart the sequence completely, however many draws came before.
    a.InitState(42);
    EXPECT_EQ(MixedDraws(a), first);

    Random::InitState(42);
    // The state is saved before the 20 draws, so restoring it later must bring back shared[0]
    // rather than continue with a 21st value.
    const RandomState saved = Random::GetState();
    std::vector<int> shared;
    for (int i = 0; i < 20; ++i) shared.push_back(Random::Range(0, 1000));
    RandomState own(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(own.Range(0, 1000), shared[i]);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), shared[0]);

    EXPECT_EQ(RandomState(), RandomState(RandomState::kDefaultSeed));
}

// Shipped levels were generated from fixed seeds: these numbers must never change.
TEST(Random, SequenceIsPinned) {
    // The checks below share this generator, so inserting, removing or reordering a draw changes
    // the expected values after it.
    RandomState r(12345);
    const std::uint32_t raw[] = {r.NextUInt(), r.NextUInt(), r.NextUInt(), r.NextUInt()};
    const std::uint32_t expectedRaw[] = {2314518269u, 2498321016u, 2055377852u, 4042509560u};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(raw[i], expectedRaw[i]) << i;

    // Braced lists evaluate in order, so these are consecutive draws.
    const int ints[] = {r.Range(0, 100), r.Range(0, 100), r.Range(-50, 50), r.Range(0, 7)};
    const int expectedInts[] = {29, 11, -17, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ints[i], expectedInts[i]) << i;

    // Hexadecimal literals spell out the exact float and EXPECT_EQ allows no tolerance, so even a
    // rearranged formula that changes the last bit fails.
    EXPECT_EQ(r.Range(-2.0f, 3.0f), 0x1.56cce8p+0f);
    const glm::vec3 p = r.insideUnitSphere();
    EXPECT_EQ(p.x, 0x1.1d7fdap-3f);
    EXPECT_EQ(p.y, 0x1.335d3ep-2f);
    EXPECT_EQ(p.z, -0x1.3a59fep-2f);
}

TEST(Random, IntRangeExcludesTheSecondBoundAndHitsEveryValue) {
    struct Case {
        int a, b;
        int lowest, highest;
    };
    // With reversed bounds the first is still the included one: (5, 2) yields 3, 4 and 5. Equal
    // bounds return that value.
    const Case cases[] = {
        {0, 1, 0, 0}, {0, 6, 0, 5}, {-3, 4, -3, 3}, {5, 2, 3, 5}, {7, 7, 7, 7}, {-10, -8, -10, -9},
    };
    RandomState r(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lowest);
            ASSERT_LE(v, c.highest);
            seen.insert(v);
        }
        // There are at most 7 possible values per row, so 2000 draws leave practically no chance
        // of missing one.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }

    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int, so a signed b - a would
        // overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, IntRangeIsUniform) {
    // Counts within about 6 standard deviations: catches a mapping that
    // favours some values (say, a few high bits taken modulo the span).
    RandomState r(11);
    int counts[3] = {};
    const int draws = 300000;
    for (int i = 0; i < draws; ++i) ++counts[r.Range(0, 3)];
    // Each count should be near 100000 with a standard deviation of about 258, so 1500 is roughly
    // 5.8 deviations.
    for (int count : counts) EXPECT_NEAR(count, draws / 3, 1500);
}

TEST(Random, FloatMappingReachesBothBounds) {
    EXPECT_EQ(RandomState::UnitFromBits(0u), 0.0f);
    // The low 8 bits must not matter: 0xFF still maps to 0, and 0x100 is the first step above it.
    // At the other end, 0xFFFFFEFF is one such step below the top and must stay under 1.
    EXPECT_EQ(RandomState::UnitFromBits(0xFFu), 0.0f);
    EXPECT_EQ(RandomState::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(RandomState::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(RandomState::UnitFromBits(0x100u), 0.0f);

    struct Case {
        float a, b;
    };
    const Case cases[] = {
        {0.0f, 1.0f}, {0.1f, 0.7f}, {-3.3f, 1e7f}, {5.0f, -2.0f}, {0.1f, 0.1f}, {1e-30f, 3e30f}, {-0.3f, -0.2f},
        {-0x1.7ac71p-2f, 0x1.fd3f7ep+2f},  // a + (b - a) rounds past b
    };
    const float units[] = {0.0f, RandomState::UnitFromBits(0x100u), 0.25f, 0.5f,
                           RandomState::UnitFromBits(0xFFFFFEFFu), 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "MapRange(" << c.a << ", " << c.b << ")");
        EXPECT_EQ(RandomState::MapRange(c.a, c.b, 0.0f), c.a);
        // Both ends must be hit exactly, even where rounding in a + (b - a) would miss b.
        EXPECT_EQ(RandomState::MapRange(c.a, c.b, 1.0f), c.b);
        float previous = c.a;
        for (float u : units) {
            const float v = RandomState::MapRange(c.a, c.b, u);
            EXPECT_GE(v, std::min(c.a, c.b));
            EXPECT_LE(v, std::max(c.a, c.b));
            // The product is non-negative when the value moves from a towards b, whichever is
            // larger. For (5, -2), going from 3.25 to 1.5 gives -1.75 * -7 = 12.25. In the widest
            // range it may overflow to positive infinity, which still passes.
            EXPECT_GE((v - previous) * (c.b - c.a), 0.0f) << "not monotonic at " << u;
            previous = v;
        }
    }
}

TEST(Random, FloatRangeDrawsCoverTheInclusiveRange) {
    // Only three floats lie in [2, 2.0000005]: both ends must come up.
    RandomState r(3);
    const float lo = 2.0f, hi = 2.0000005f;
    int atLo = 0, atHi = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        atLo += v == lo;
        atHi += v == hi;
    }
    // If results round to the nearest float, each end collects about a quarter of the draws, near
    // 2500, and the middle value the rest.
    EXPECT_GT(atLo, 1000);
    EXPECT_GT(atHi, 1000);

    float lowest = 1.0f, highest = 0.0f;
    // A double keeps the rounding error of 100000 additions far below the tolerance.
    double sum = 0.0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
}

TEST(Random, GeometricDrawsAreUniform) {
    RandomState r(5);
    const int draws = 20000;
    int sphereOuter = 0, circleOuter = 0;
    std::set<int> octants;
    glm::vec3 directionSum(0.0f), rotatedSum(0.0f);
    for (int i = 0; i < draws; ++i) {
        const glm::vec3 p = r.insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        sphereOuter += glm::length(p) > 0.5f;
        // Builds an index from 0 to 7 out of the three signs: positive x and z with negative y
        // gives 1 + 4 = 5.
        octants.insert((p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0));

        const glm::vec2 q = r.insideUnitCircle();
        ASSERT_LE(glm::length(q), 1.0f + 1e-6f);
        circleOuter += glm::length(q) > 0.5f;

        const glm::vec3 d = r.onUnitSphere();
        ASSERT_NEAR(glm::length(d), 1.0f, 1e-6f);
        directionSum += d;

        const glm::quat rot = r.rotation();
        ASSERT_NEAR(glm::length(rot), 1.0f, 1e-6f);
        // Uniform rotations send a fixed vector to uniform directions, so the sum should nearly
        // cancel.
        rotatedSum += rot * glm::vec3(0, 0, 1);
    }
    // Uniform by volume (area): 7/8 (3/4) of the points lie beyond half the radius.
    EXPECT_NEAR(sphereOuter / double(draws), 0.875, 0.01);
    // Picking the radius itself uniformly would crowd points at the center and give 0.5 here
    // instead of 0.75.
    EXPECT_NEAR(circleOuter / double(draws), 0.75, 0.015);
    EXPECT_EQ(octants.size(), 8u);
    EXPECT_LT(glm::length(directionSum) / draws, 0.02f);
    // A sum of 20000 random unit vectors has a length near 141, or 0.007 per draw, well under the
    // limit.
    EXPECT_LT(glm::length(rotatedSum) / draws, 0.02f);
}

}  // namespace
}  // namespace engine
