#include "engine/math/Mathf.h"

#include <stb/stb_perlin.h>

namespace engine {

namespace {

int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exact in float; anything at or beyond it does not fit.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Taylor approximation of exp(-x), good to a fraction of a percent for the x of a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Reaching or passing the target would start an oscillation: land on it
    // and stop. Unlike the textbook test this also stops when current already
    // sits on the target with speed left, which would otherwise fly past.
    if ((originalTarget - current) * (output - originalTarget) >= 0.0f) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Round(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float fraction = f - lower;  // exact for every float
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// rint rounds halves to even in the default rounding mode, which nothing
// here changes; it gives the same whole number as Round, in one instruction
// on most processors (only the sign of a zero result may differ).
int RoundToInt(float f) { return SaturatingToInt(std::rint(f)); }
int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

float PerlinNoise(float x, float y) {
    // stb's 3D noise sliced at z = 0 lies roughly in [-1, 1].
    const float n = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace engine
