#pragma once

// Scalar helpers with the semantics game code expects from a game engine:
// angles in degrees, clamped interpolation, halves rounded to even.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Clamps v into [a, b]; expects a <= b.
inline float Clamp(float v, float a, float b) {
    if (v < a) return a;
    if (v > b) return b;
    return v;
}

// Integer clamp. A template so that Clamp(someFloat, 0, 1) still picks the float overload.
template <std::integral T>
constexpr T Clamp(T v, T a, T b) {
    if (v < a) return a;
    if (v > b) return b;
    return v;
}

inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// a + b, held at the limits of int32 instead of overflowing.
constexpr std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(Clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()));
}

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length]; also correct for negative t.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes 0 -> length -> 0 as t grows, with period 2 * length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference target - current, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Interpolates along the shorter way round; the result is not wrapped (350 -> 10 at 0.5 is 360).
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Returns +1 for zero (and -1 for NaN).
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Steps from current toward target by at most maxDelta, never past it.
// A negative maxDelta moves away from target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// MoveTowards for degrees, going the shorter way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Equality up to float noise: |b - a| < max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                    std::numeric_limits<float>::epsilon() * 8.0f);
}

// Critically damped spring toward target that never overshoots it. velocity is
// the caller's state between calls; maxSpeed caps the speed (pass Infinity for
// no cap). A deltaTime <= 0 returns current and leaves velocity alone.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -1.5 -> -2), whatever the
// FPU rounding mode.
float Round(float f);

// Float-to-int conversions saturate at the int range; NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// Smooth 2D noise in [0, 1]. Equals 0.5 at integer coordinates, so sample
// between lattice points for variation.
float PerlinNoise(float x, float y);

}  // namespace engine
