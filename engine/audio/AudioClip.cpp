/*
 * Builds clips that either own their samples or only view samples held elsewhere; readers go
 * through view_ in both cases.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), view_(samples_), sampleRate_(sampleRate) {
    if (sampleRate_ <= 0)
        throw std::invalid_argument(fmt::format("AudioClip '{}': sample rate {} is not positive", name_, sampleRate_));
    for (size_t i = 0; i < samples_.size(); ++i)
        if (!std::isfinite(samples_[i]))
            throw std::invalid_argument(fmt::format("AudioClip '{}': sample {} is not a finite number", name_, i));
}

// The empty vector leaves the constructor no samples to check, though the rate is still checked.
// The view is then pointed at the caller's memory, which the clip does not keep alive.
std::shared_ptr<AudioClip> AudioClip::Mapped(std::string name, std::span<const float> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, sampleRate);
    clip->view_ = samples;
    return clip;
}

}  // namespace engine
