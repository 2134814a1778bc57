/*
 * Computes mono sample buffers from waveforms or noise, shaped by an envelope, and combines or
 * filters them. Times in seconds become sample counts through one rounding helper, so lengths and
 * offsets agree. Tone is a sweep between equal frequencies, and Mix adds its pieces through
 * MixInto. Nothing here limits the level: sums may exceed 1 until Normalize rescales them. The
 * functions share no mutable state.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Rounds to the nearest sample; zero and negative times give 0, which also keeps the conversion to
// an unsigned type in range.
size_t SampleCount(float seconds) {
    return seconds > 0.f ? static_cast<size_t>(std::lround(static_cast<double>(seconds) * Synth::kSampleRate)) : 0;
}

// Level of the envelope at sample i of n.
float EnvelopeAt(const Envelope& e, size_t i, size_t n) {
    // Expects i < n. The strict comparisons also protect the divisions: an attack, decay or
    // release of 0 never enters its branch. With attack 0.01, decay 0.1 and sustain 0.5, the level
    // at 0.06 s is 1 - 0.5 * 0.05 / 0.1 = 0.75.
    const double t = static_cast<double>(i) / Synth::kSampleRate;
    const double remaining = static_cast<double>(n - i) / Synth::kSampleRate;
    double level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    // The release scales whatever level was reached, so a sound too short for its attack and decay
    // still fades out.
    if (remaining < e.release) level *= remaining / e.release;
    return static_cast<float>(level);
}

// Waveform at phase 0..1.
float Oscillator(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.f : -1.f;
        // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back, crossing 0 at 0.25 and 0.75.
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0.f;
}

}  // namespace

Samples Synth::Tone(Waveform wave, float frequency, float duration, Envelope envelope, float amplitude) {
    return Sweep(wave, frequency, frequency, duration, envelope, amplitude);
}

Samples Synth::Sweep(Waveform wave, float fromFrequency, float toFrequency, float duration, Envelope envelope,
                     float amplitude) {
    const size_t n = SampleCount(duration);
    Samples out(n);
    const double from = std::max(0.f, fromFrequency);
    const double to = std::max(0.f, toFrequency);
    // A fixed ratio cannot start from or arrive at 0 Hz, so a sweep touching 0 moves by equal
    // steps instead.
    const bool geometric = from > 0 && to > 0;
    // The frequency moves by a fixed ratio (or step) per sample: one pow per
    // sweep instead of one per sample.
    const double steps = n > 1 ? static_cast<double>(n - 1) : 1.0;
    // From 220 to 880 Hz over 3 samples there are 2 steps and the ratio is 4^(1/2) = 2, giving
    // 220, 440 and 880.
    const double ratio = geometric ? std::pow(to / from, 1.0 / steps) : 1.0;
    const double step = geometric ? 0.0 : (to - from) / steps;
    double frequency = from;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = amplitude * EnvelopeAt(envelope, i, n) * Oscillator(wave, phase);
        frequency = geometric ? frequency * ratio : frequency + step;
        // The phase is accumulated, not computed from the time, so a changing frequency causes no
        // jumps in the waveform. Dropping the whole cycles keeps it in the range Oscillator
        // expects.
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// A xorshift state of 0 would stay 0 forever, so seed 0 is replaced by 1 and gives the same noise
// as seed 1.
Samples Synth::Noise(float duration, Envelope envelope, float amplitude, uint32_t seed) {
    const size_t n = SampleCount(duration);
    Samples out(n);
    // xorshift32: our own generator so that sound design never moves the game's random sequence.
    uint32_t state = seed ? seed : 1;
    for (size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1: 3221225472 / 2147483648 - 1 = 0.5.
        const float white = static_cast<float>(state) / 2147483648.f - 1.f;
        out[i] = amplitude * EnvelopeAt(envelope, i, n) * white;
    }
    return out;
}

Samples Synth::Silence(float duration) { return Samples(SampleCount(duration), 0.f); }

void Synth::MixInto(Samples& target, const Samples& piece, float atSeconds, float gain) {
    const size_t offset = SampleCount(atSeconds);
    // Grows the target with silence, so a piece may begin beyond its current end; the gap stays at
    // 0.
    if (target.size() < offset + piece.size()) target.resize(offset + piece.size(), 0.f);
    for (size_t i = 0; i < piece.size(); ++i) target[offset + i] += gain * piece[i];
}

Samples Synth::Mix(const std::vector<Samples>& pieces) {
    Samples out;
    for (const Samples& piece : pieces) MixInto(out, piece);
    return out;
}

Samples Synth::Concat(const std::vector<Samples>& pieces) {
    Samples out;
    for (const Samples& piece : pieces) out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

Samples Synth::LowPass(const Samples& input, float cutoffHz) {
    // The cutoff is raised to at least 1 Hz, which avoids dividing by zero. At 1000 Hz and 44100
    // samples per second alpha is about 0.125, so each output moves an eighth of the way towards
    // its input.
    const double rc = 1.0 / (2.0 * std::numbers::pi * std::max(1.f, cutoffHz));
    const double dt = 1.0 / kSampleRate;
    const auto alpha = static_cast<float>(dt / (rc + dt));
    Samples out(input.size());
    float y = 0.f;
    for (size_t i = 0; i < input.size(); ++i) {
        y += alpha * (input[i] - y);
        out[i] = y;
    }
    return out;
}

void Synth::Normalize(Samples& samples, float peak) {
    float loudest = 0.f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // An empty or silent buffer has no peak to divide by.
    if (loudest == 0.f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

// Twelve notes double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz.
float Synth::NoteFrequency(int midiNote) { return 440.f * std::pow(2.f, static_cast<float>(midiNote - 69) / 12.f); }

std::shared_ptr<AudioClip> Synth::MakeClip(std::string name, Samples samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), kSampleRate);
}

}  // namespace engine
