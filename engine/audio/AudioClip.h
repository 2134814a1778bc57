#pragma once
// A sound: mono PCM samples in -1..1 at a sample rate. Immutable once made and
// shared by pointer between the clip library, sources and the mixer thread.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // Throws std::invalid_argument when sampleRate is not positive or a
    // sample is not a finite number.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    size_t sampleCount() const { return samples_.size(); }
    // Seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace engine
