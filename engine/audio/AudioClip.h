#pragma once
// A sound: mono PCM samples in -1..1 at a sample rate. Immutable once made and
// shared by pointer between the clip library, sources and the mixer thread.
// The samples are the clip's own, or baked ones mapped from the asset pack.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // Throws std::invalid_argument when sampleRate is not positive or a
    // sample is not a finite number.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
    // A clip over samples that outlive it (mapped for the whole run), which
    // were checked when they were baked: they are not read here, so their
    // pages load only when the clip is played.
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    static std::shared_ptr<AudioClip> Mapped(std::string name, std::span<const float> samples, int sampleRate);

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return view_; }
    int sampleRate() const { return sampleRate_; }
    size_t sampleCount() const { return view_.size(); }
    // Seconds.
    float length() const { return static_cast<float>(view_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    std::span<const float> view_;
    int sampleRate_;
};

}  // namespace engine
