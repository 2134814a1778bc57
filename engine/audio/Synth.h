#pragma once
// Building blocks for sounds made in code: oscillators with an envelope,
// noise, sweeps, placing and joining pieces, a low-pass filter. Pieces are
// mono sample buffers at AudioClip::kDefaultSampleRate; MakeClip turns the
// finished buffer into a clip. Deterministic: the same call gives the same
// samples (noise included, from its seed). Callable from any thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using Samples = std::vector<float>;

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds, sustain as a level 0..1. The release
// ends with the sound: it starts `release` seconds before the end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.f;
    float sustain = 1.f;
    float release = 0.02f;
};

class Synth {
public:
    static constexpr int kSampleRate = AudioClip::kDefaultSampleRate;

    // A steady note. Durations are in seconds; a negative one counts as 0.
    static Samples Tone(Waveform wave, float frequency, float duration, Envelope envelope = {},
                        float amplitude = 1.f);
    // A note gliding from one frequency to another, evenly in pitch (the
    // frequency changes by the same ratio every moment).
    static Samples Sweep(Waveform wave, float fromFrequency, float toFrequency, float duration,
                         Envelope envelope = {}, float amplitude = 1.f);
    // White noise, e.g. for hits and explosions; the seed picks the noise.
    static Samples Noise(float duration, Envelope envelope = {}, float amplitude = 1.f, uint32_t seed = 1);
    static Samples Silence(float duration);

    // Adds `piece` × gain into `target` from `atSeconds` on, growing target as needed.
    static void MixInto(Samples& target, const Samples& piece, float atSeconds = 0.f, float gain = 1.f);
    // The sum of the pieces, as long as the longest.
    static Samples Mix(const std::vector<Samples>& pieces);
    // The pieces one after the other.
    static Samples Concat(const std::vector<Samples>& pieces);
    // One-pole low-pass: softens what lies above `cutoffHz`.
    static Samples LowPass(const Samples& input, float cutoffHz);
    // Scales the samples so that the loudest has magnitude `peak`; silence stays silent.
    static void Normalize(Samples& samples, float peak = 1.f);

    // Frequency of a MIDI note number: 69 is A4 at 440 Hz, 60 is middle C.
    static float NoteFrequency(int midiNote);

    static std::shared_ptr<AudioClip> MakeClip(std::string name, Samples samples);
};

}  // namespace engine
