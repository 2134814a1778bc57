/*
 * Checks the scalar math helpers, mostly through tables of inputs and expected results. Rounding,
 * wrapping, interpolation and comparison are tested one call at a time. The damping tests instead
 * run a simulated frame loop, feeding each result and the velocity back into the next call and
 * checking limits along the way. The noise test samples a grid and looks at range, continuity and
 * spread, since it has no exact values to compare.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

namespace engine {
namespace {

TEST(Mathf, RoundingHalvesGoToEvenAndConversionsSaturate) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, but 1.5 gives 2. The inputs
    // 0.49999997 and 8388609 catch rounding done as floor(x + 0.5), because the float sum itself
    // rounds up, to 1 and 8388610. The 3e9 rows need an explicit limit, as converting an
    // out-of-range float to int is undefined in C++.
    const Case cases[] = {
        {0.5f, 0, 0, 1},          {1.5f, 2, 1, 2},          {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},          {-0.5f, 0, -1, 0},        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},      {0.49999997f, 0, 0, 1},   {2.5000002f, 3, 2, 3},
        {-1.2f, -1, -2, -1},      {3.7f, 4, 3, 4},          {0.0f, 0, 0, 0},
        {8388609.0f, 8388609, 8388609, 8388609},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
        // Round returns a float and has no int limit to saturate at, so the rows that expect
        // INT_MAX or INT_MIN are skipped.
        if (std::fabs(c.in) < 2e9f) {
            EXPECT_EQ(Round(c.in), static_cast<float>(c.round)) << c.in;
        }
        EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Mathf, ScalarHelpers) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // PingPong(7.5, 3) has a period of 6, so 7.5 acts as 1.5. DeltaAngle(0, 570) reduces 570 to
    // 210 and then to -150, while exactly 180 stays positive. LerpAngle adds a part of the short
    // difference to its start, 350 + 0.5 * 20 = 360, and leaves the sum unwrapped. InverseLerp
    // with equal ends gives 0 where a plain division would have a zero divisor.
    const Case cases[] = {
        {"Repeat beyond", Repeat(3.0f, 2.5f), 0.5f},
        {"Repeat negative", Repeat(-0.5f, 2.0f), 1.5f},
        {"Repeat at length", Repeat(5.0f, 5.0f), 0.0f},
        {"PingPong start", PingPong(0.0f, 3.0f), 0.0f},
        {"PingPong rising", PingPong(2.0f, 3.0f), 2.0f},
        {"PingPong top", PingPong(3.0f, 3.0f), 3.0f},
        {"PingPong falling", PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong back at 0", PingPong(6.0f, 3.0f), 0.0f},
        {"PingPong second lap", PingPong(7.5f, 3.0f), 1.5f},
        {"PingPong negative", PingPong(-1.0f, 3.0f), 1.0f},
        {"DeltaAngle across 0", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle across 0 back", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle half turn", DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", DeltaAngle(0.0f, 540.0f + 30.0f), -150.0f},
        {"DeltaAngle negative", DeltaAngle(0.0f, -190.0f), 170.0f},
        {"LerpAngle is not wrapped", LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps", LerpAngle(10.0f, 350.0f, 2.0f), -10.0f},
        {"MoveTowardsAngle across 0", MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"MoveTowards step", MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards down", MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards arrives", MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"Lerp clamps", Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"LerpUnclamped", LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
        {"InverseLerp", InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {"InverseLerp reversed", InverseLerp(4.0f, 2.0f, 3.5f), 0.25f},
        {"InverseLerp clamps", InverseLerp(2.0f, 4.0f, 9.0f), 1.0f},
        {"InverseLerp empty", InverseLerp(2.0f, 2.0f, 3.0f), 0.0f},
        {"Clamp01", Clamp01(-0.5f), 0.0f},
        {"Sign of zero", Sign(0.0f), 1.0f},
        {"Sign negative", Sign(-0.1f), -1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;

    static_assert(std::is_same_v<decltype(Clamp(5, 0, 3)), int>);
    // Mixed float and int arguments must give a float; an int result would cut 0.5 down to 0.
    static_assert(std::is_same_v<decltype(Clamp(0.5f, 0, 1)), float>);
    EXPECT_EQ(Clamp(5, 0, 3), 3);
}

TEST(Mathf, ApproximatelyAllowsOnlyFloatNoise) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The allowed difference grows with the values: 0.5 is accepted at one million, yet 0.00001 is
    // refused at 1. Near zero a fixed floor takes over, somewhere between 5e-7 and 1e-6.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},  {1.0f, 1.00001f, false}, {0.0f, 5e-7f, true},
        {0.0f, 1e-6f, false},        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
        {-1.0f, 1.0f, false},        {-3.0f, -3.0000002f, true}, {100.0f, 100.00005f, true},
        {100.0f, 100.0002f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    struct Case {
        const char* name;
        float start, target, velocity, smoothTime, maxSpeed, dt;
    };
    const Case cases[] = {
        {"up", 0.0f, 10.0f, 0.0f, 0.3f, Infinity, 1.0f / 60},
        {"down", 10.0f, -4.0f, 0.0f, 0.2f, Infinity, 1.0f / 30},
        {"speed capped", 0.0f, 10.0f, 0.0f, 0.5f, 4.0f, 1.0f / 60},
        {"long frames", 0.0f, 10.0f, 0.0f, 0.1f, Infinity, 1.0f},
        {"tiny smooth time", 5.0f, 6.0f, 0.0f, 0.0f, Infinity, 1.0f / 60},
        {"moving fast toward target", 0.0f, 10.0f, 100.0f, 1.0f, Infinity, 0.1f},
        {"lands on the target still moving", 0.0f, 10.0f, 100.0f, 0.3f, Infinity, 0.1f},
        {"moving away from target", 0.0f, 10.0f, -20.0f, 0.3f, Infinity, 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Multiplying by the direction lets one inequality serve rising and falling cases. Going
        // down to -4, a value of -3.5 gives (-3.5 + 4) * -1 = -0.5, still short of the target.
        const float dir = c.target > c.start ? 1.0f : -1.0f;
        float x = c.start, velocity = c.velocity;
        for (int frame = 0; frame < 2000; ++frame) {
            // The same velocity variable must go into each frame, because it carries the motion
            // over from the last one.
            const float next = SmoothDamp(x, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
            ASSERT_LE((next - c.target) * dir, 0.0f) << "passed the target at frame " << frame;
            // The capped case may move 4 / 60, about 0.067, per frame. With an infinite maxSpeed
            // this bound is infinite too and holds for any finite step.
            ASSERT_LE(std::fabs(next - x), c.maxSpeed * c.dt * 1.0001f + 1e-6f) << "frame " << frame;
            // A case that starts with velocity may rightly move away first, as the one at -20
            // does, so steady progress is required just of those starting at rest.
            if (c.velocity == 0.0f) {
                ASSERT_GE((next - x) * dir, 0.0f) << "moved back at frame " << frame;
            }
            x = next;
        }
        EXPECT_NEAR(x, c.target, 1e-4f);
        EXPECT_TRUE(std::isfinite(velocity));
    }
    float velocity = 1.0f;
    // A zero time step must return the position and leave velocity exactly as they were; a speed
    // found by dividing by dt would not be finite.
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 1.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
    float angle = 350.0f, velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const float next = SmoothDampAngle(angle, 10.0f, velocity, 0.25f, Infinity, 1.0f / 60);
        // The angle climbs from 350 past 360 towards 370. Wrapping it back to 0 would fail this
        // check, which is why the final comparison goes through DeltaAngle.
        ASSERT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

TEST(Mathf, PerlinNoiseIsSmoothAndWithinUnitRange) {
    // stb's noise stays just inside [-1, 1], so the mapped values never hit the clamp.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 60; ++j) {
            // The steps are not whole numbers, so samples fall between the integer lattice points,
            // where gradient noise is zero. The y range starts at -3.1 to include negative
            // coordinates.
            const float x = 0.05f + i * 0.173f, y = -3.1f + j * 0.219f;
            const float n = PerlinNoise(x, y);
            ASSERT_GT(n, 0.0f);
            ASSERT_LT(n, 1.0f);
            ASSERT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f) << "not continuous at " << x << ", " << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // A constant 0.5 would pass the checks inside the loop, so the samples must also spread out.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

}  // namespace
}  // namespace engine
