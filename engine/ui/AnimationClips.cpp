/*
 * Builds each ready-made clip as a new AnimationClip whose tracks drive the object itself, through
 * the empty path. Scale tracks multiply and position tracks add, so a scale of 1 and an offset of
 * 0 mean the rest value, while alpha tracks set the value outright. Pulse loops; the other clips
 * keep the default Once mode and so end on their last key.
 */
#include "engine/ui/AnimationClips.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Clip = AnimationClip;
using Property = AnimationClip::Property;
using Blend = AnimationClip::Blend;

glm::vec2 Direction(AnimationClips::Side side) {
    switch (side) {
        case AnimationClips::Side::Left: return {-1.f, 0.f};
        case AnimationClips::Side::Right: return {1.f, 0.f};
        case AnimationClips::Side::Top: return {0.f, 1.f};
        case AnimationClips::Side::Bottom: return {0.f, -1.f};
    }
    // Reached only by a value outside the enum, which then gives no offset.
    return {0.f, 0.f};
}

glm::vec4 Uniform(float s) { return {s, s, s, 1.f}; }

// A fixed pseudo-random value in -1..1, so the shake is the same every time.
float Noise(int i, int axis) {
    // Unsigned arithmetic wraps by definition, so large products are well defined and the same
    // step and axis give the same result on each run.
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(axis) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits, 0..65535, become 0..2 after the division and -1..1 after the shift.
    return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.f;
}

}  // namespace

// With a duration of 0.3 the scale peaks at 1.1 at 0.21 s and settles to 1 at 0.3 s, while alpha
// is already full at 0.18 s.
std::shared_ptr<AnimationClip> AnimationClips::Show(std::string name, float d) {
    auto clip = std::make_shared<Clip>(std::move(name));
    clip->AddTrack("", Property::Scale, Blend::Multiply, Clip::Interpolation::Smooth)
        .AddKey(0.f, Uniform(0.f))
        .AddKey(d * 0.7f, Uniform(1.1f))
        .AddKey(d, Uniform(1.f));
    clip->AddTrack("", Property::Alpha).AddKey(0.f, glm::vec4(0.f)).AddKey(d * 0.6f, glm::vec4(1.f)).AddKey(d, glm::vec4(1.f));
    return clip;
}

// With a duration of 0.25 the scale swells to 1.1 at 0.075 s before shrinking, and alpha stays
// full until 0.1 s. The object is left at zero scale and zero alpha.
std::shared_ptr<AnimationClip> AnimationClips::Hide(std::string name, float d) {
    auto clip = std::make_shared<Clip>(std::move(name));
    clip->AddTrack("", Property::Scale, Blend::Multiply, Clip::Interpolation::Smooth)
        .AddKey(0.f, Uniform(1.f))
        .AddKey(d * 0.3f, Uniform(1.1f))
        .AddKey(d, Uniform(0.f));
    clip->AddTrack("", Property::Alpha).AddKey(0.f, glm::vec4(1.f)).AddKey(d * 0.4f, glm::vec4(1.f)).AddKey(d, glm::vec4(0.f));
    return clip;
}

// The first and last keys are equal, so the loop repeats without a jump.
std::shared_ptr<AnimationClip> AnimationClips::Pulse(std::string name, float period, float amount) {
    auto clip = std::make_shared<Clip>(std::move(name), Clip::WrapMode::Loop);
    clip->AddTrack("", Property::Scale, Blend::Multiply, Clip::Interpolation::Smooth)
        .AddKey(0.f, Uniform(1.f))
        .AddKey(period * 0.5f, Uniform(1.f + amount))
        .AddKey(period, Uniform(1.f));
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClips::SlideIn(std::string name, Side from, float distance, float d) {
    auto clip = std::make_shared<Clip>(std::move(name));
    // From the Left with distance 200 the offset starts at -200 in x and closes to 0.
    const glm::vec2 offset = Direction(from) * distance;
    clip->AddTrack("", Property::Position, Blend::Add, Clip::Interpolation::Smooth)
        .AddKey(0.f, {offset, 0.f, 0.f})
        .AddKey(d, glm::vec4(0.f));
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClips::SlideOut(std::string name, Side to, float distance, float d) {
    auto clip = std::make_shared<Clip>(std::move(name));
    const glm::vec2 offset = Direction(to) * distance;
    clip->AddTrack("", Property::Position, Blend::Add, Clip::Interpolation::Smooth)
        .AddKey(0.f, glm::vec4(0.f))
        .AddKey(d, {offset, 0.f, 0.f});
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClips::Shake(std::string name, float d, float strength, float frequency) {
    auto clip = std::make_shared<Clip>(std::move(name));
    auto& track = clip->AddTrack("", Property::Position, Blend::Add);
    // At least two steps, so that one jittered key always lies between the resting ends. A
    // duration of 0.4 at frequency 30 gives 12 steps, hence 11 jittered keys.
    const int steps = std::max(2, static_cast<int>(std::ceil(d * frequency)));
    track.AddKey(0.f, glm::vec4(0.f));
    for (int i = 1; i < steps; ++i) {
        const float t = d * static_cast<float>(i) / static_cast<float>(steps);
        // Falls in a straight line towards 0: halfway through, a strength of 12 moves each axis by
        // at most 6.
        const float fade = 1.f - t / d;
        track.AddKey(t, glm::vec4(Noise(i, 0), Noise(i, 1), 0.f, 0.f) * strength * fade);
    }
    track.AddKey(d, glm::vec4(0.f));
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClips::Fade(std::string name, float from, float to, float d) {
    auto clip = std::make_shared<Clip>(std::move(name));
    // The vec4 repeats the value in all four components, of which alpha uses x.
    clip->AddTrack("", Property::Alpha).AddKey(0.f, glm::vec4(from)).AddKey(d, glm::vec4(to));
    return clip;
}

}  // namespace engine
