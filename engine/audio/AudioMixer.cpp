/*
 * Holds the playing voices under one mutex and turns them into output. Play adds a voice, Set
 * changes its target parameters, and Mix or Advance moves its position by the step that Step
 * derives from pitch and sample rates. MoveOn alone decides whether a voice wraps or ends. An
 * ended voice is skipped but stays in the list until Stop, so Status can still report it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument(fmt::format("AudioMixer: sample rate {} is not positive", sampleRate));
    limiterFall_ = static_cast<float>(std::exp(-1.0 / (kLimiterRelease * sampleRate)));
}

// Ids skip 0 when the counter wraps. A null or empty clip is marked ended at once, which keeps Mix
// and Advance from touching its samples. The gain starts at its target, so the first block has no
// fade-in.
VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    VoiceId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    Voice v{id, std::move(clip), params};
    v.gain = params.gain;
    v.ended = !v.clip || v.clip->sampleCount() == 0;
    voices_.push_back(std::move(v));
    return id;
}

void AudioMixer::Set(VoiceId id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->params = params;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

VoiceStatus AudioMixer::Status(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    if (!v) return {};
    return {v->clip ? v->position / v->clip->sampleRate() : 0.0, !v->ended};
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

// A 22050 Hz clip on a 44100 Hz output steps 0.5 samples per frame at pitch 1, and 1.0 at pitch 2.
double AudioMixer::Step(const Voice& v) const {
    return std::max(0.0, static_cast<double>(v.params.pitch)) * v.clip->sampleRate() / sampleRate_;
}

// A voice that has not ended stays below the clip's length, which Mix relies on when indexing. The
// remainder keeps the overshoot: in a 100-sample loop, 101 becomes 1, and a jump over several
// loops also lands right.
void AudioMixer::MoveOn(Voice& v, double samples) {
    v.position += samples;
    auto length = static_cast<double>(v.clip->sampleCount());
    if (v.position < length) return;
    if (v.params.loop) {
        v.position = std::fmod(v.position, length);
    } else {
        v.position = length;
        v.ended = true;
    }
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    std::lock_guard lock(mutex_);
    sum_.assign(static_cast<size_t>(frames), 0.f);
    for (Voice& v : voices_) {
        if (v.ended || v.params.paused) continue;
        const std::span<const float> s = v.clip->samples();
        const double step = Step(v);
        const size_t n = s.size();
        // Gain changes ramp over the block so that fades do not click.
        const float gainStep = (v.params.gain - v.gain) / static_cast<float>(frames);
        for (int f = 0; f < frames && !v.ended; ++f) {
            auto i = static_cast<size_t>(v.position);
            auto frac = static_cast<float>(v.position - static_cast<double>(i));
            // Position 10.25 blends 75% of sample 10 with 25% of sample 11. After the last sample
            // a loop blends into its first, and other clips into silence.
            float next = i + 1 < n ? s[i + 1] : (v.params.loop ? s[0] : 0.f);
            v.gain += gainStep;
            sum_[f] += v.gain * (s[i] + (next - s[i]) * frac);
            MoveOn(v, step);
        }
        v.gain = v.params.gain;
    }
    for (int f = 0; f < frames; ++f) {
        float value = sum_[f] * masterVolume_;
        // The follower jumps to a new peak and then decays, so the gain
        // kCeiling / peak never lets a sample past the ceiling and recovers
        // smoothly; below the ceiling the gain is exactly 1.
        limiterPeak_ = std::max(std::abs(value), limiterPeak_ * limiterFall_);
        // A sudden peak of 1.78 gets a gain of 0.89 / 1.78 = 0.5 and comes out at 0.89.
        if (limiterPeak_ > kCeiling) value *= kCeiling / limiterPeak_;
        for (int c = 0; c < channels; ++c) out[f * channels + c] = value;
    }
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.ended || v.params.paused) continue;
        // The output rate cancels out with the one in Step: half a second of a 22050 Hz clip at
        // pitch 1 moves 11025 samples.
        MoveOn(v, seconds * sampleRate_ * Step(v));
        v.gain = v.params.gain;
    }
}

}  // namespace engine
