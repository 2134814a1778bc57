/*
 * Stores keyframe tracks and evaluates them. WrapTime maps the time since the start into
 * 0..length(), and Track::Evaluate then blends the two keys around that local time. Evaluate
 * searches by bisection, so keys must stay sorted by time, as AddKey keeps them.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {}

AnimationClip::Track& AnimationClip::Track::AddKey(float time, glm::vec4 value) {
    // A key with the same time as existing ones goes after them, so two keys at one time make a
    // step in the order they were added.
    const auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, value});
    return *this;
}

glm::vec4 AnimationClip::Track::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(0.f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The returns above leave time strictly between the first and last key, so both next and next
    // - 1 exist.
    const Key& b = *next;
    const Key& a = *(next - 1);
    float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.f;
    if (interpolation == Interpolation::Smooth) t = t * t * (3.f - 2.f * t);
    return glm::mix(a.value, b.value, t);
}

float AnimationClip::length() const {
    float end = 0.f;
    for (const Track& t : tracks_)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    return end;
}

// The returned reference points into tracks_ and may dangle after the next AddTrack.
AnimationClip::Track& AnimationClip::AddTrack(std::string path, Property property, Blend blend,
                                              Interpolation interpolation) {
    Track t;
    t.path = std::move(path);
    t.property = property;
    t.blend = blend;
    t.interpolation = interpolation;
    tracks_.push_back(std::move(t));
    return tracks_.back();
}

float AnimationClip::WrapTime(float time) const {
    const float len = length();
    // Without this a clip of zero length would reach fmod with a zero divisor and give NaN.
    if (len <= 0.f) return 0.f;
    switch (wrap_) {
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.f), len);
        case WrapMode::PingPong: {
            // One cycle is there and back: with length 2, time 3 stays 3 within the cycle of 4 and
            // is mirrored to 1.
            const float t = std::fmod(std::max(time, 0.f), 2.f * len);
            return t <= len ? t : 2.f * len - t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.f, len);
}

}  // namespace engine
