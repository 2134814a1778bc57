#pragma once
// The voices that are sounding and the sum that the output hears. A voice is
// one playback of a clip; AudioSystem starts, updates and stops voices from
// the main thread while the backend renders (Mix) or advances (Advance) them
// from its own thread. Every function is thread-safe.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint32_t;  // 0 is never a voice

struct VoiceParams {
    float gain = 1.f;
    float pitch = 1.f;  // playback speed; 0 (or less) holds the voice where it is
    bool loop = false;
    bool paused = false;
};

struct VoiceStatus {
    double time = 0;  // seconds into the clip
    // False once a voice that does not loop has reached the end of its clip,
    // and for an id that is not (or no longer) a voice.
    bool playing = false;
};

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    // Starts the clip from its beginning. The voice stays (silent once it has
    // ended) until Stop.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
    void Set(VoiceId id, const VoiceParams& params);
    void Stop(VoiceId id);
    VoiceStatus Status(VoiceId id) const;
    size_t voiceCount() const;

    // Gain applied to the sum before it is limited.
    void SetMasterVolume(float volume);

    // The output never goes beyond this magnitude; a sum that stays below it
    // passes unchanged.
    static constexpr float kCeiling = 0.89f;  // about -1 dB of headroom
    // How fast the limiter lets go after a peak: the gain reduction falls by
    // a factor e in this time.
    static constexpr double kLimiterRelease = 0.15;

    // Writes `frames` frames of `channels` interleaved channels to `out`: the
    // sum of the voices times the master volume, the same on every channel.
    // A peak limiter keeps the sum within kCeiling: loud moments (several
    // effects over the music) are turned down at once and come back up over
    // kLimiterRelease, instead of being clipped. The voices move on by the
    // rendered time.
    void Mix(float* out, int frames, int channels);
    // Moves the voices on by `seconds` without rendering, for an output that
    // has no device.
    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        double position = 0;  // in clip samples
        float gain = 0;       // the gain reached so far; moves toward params.gain
        bool ended = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Clip samples per output frame.
    double Step(const Voice& v) const;
    // Moves a voice by `samples` clip samples, wrapping or ending it at the end.
    static void MoveOn(Voice& v, double samples);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;  // mono scratch for Mix
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.f;
    float limiterPeak_ = 0.f;  // the limiter's peak follower, carried across blocks
    float limiterFall_;        // per-sample decay of the peak follower
};

}  // namespace engine
