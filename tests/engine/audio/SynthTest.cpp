/*
 * Checks the synthesizer by measuring the samples it returns. Cycles estimates frequency by
 * counting zero crossings and Peak gives the loudest level, while short hand-written buffers pin
 * down the exact arithmetic of mixing, joining and normalizing. Most generated sounds use a flat
 * envelope, so that the envelope does not disturb what is measured.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Envelope;
using engine::Samples;
using engine::Synth;
using engine::Waveform;

// No attack, decay or release and full sustain, so the level stays at 1 from the first sample to
// the last.
constexpr Envelope kFlat{0.f, 0.f, 1.f, 0.f};

// Upward zero crossings in [from, to) seconds.
int Cycles(const Samples& s, double from, double to) {
    int count = 0;
    auto end = std::min(s.size(), static_cast<size_t>(to * Synth::kSampleRate));
    // Starts one sample late because each step looks back at i - 1. A wave that begins at 0 has no
    // negative sample before it, so its first cycle is not counted; hence the tolerance of 1 in
    // the frequency test.
    for (auto i = static_cast<size_t>(from * Synth::kSampleRate) + 1; i < end; ++i)
        count += s[i - 1] < 0.f && s[i] >= 0.f;
    return count;
}

float Peak(const Samples& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(SynthTest, WaveformsHaveTheirFrequencyAndRange) {
    struct Case {
        Waveform wave;
        float low, high;
    };
    const Case cases[] = {
        {Waveform::Sine, -1.f, 1.f}, {Waveform::Square, -1.f, 1.f}, {Waveform::Triangle, -1.f, 1.f},
        {Waveform::Saw, -1.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        // 441 Hz at 44100 samples per second is exactly 100 samples per cycle.
        Samples s = Synth::Tone(c.wave, 441.f, 1.f, kFlat, 0.5f);
        ASSERT_EQ(s.size(), 44100u);
        EXPECT_NEAR(Cycles(s, 0, 1), 441, 1);
        auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        EXPECT_NEAR(*lo, 0.5f * c.low, 0.01f);
        EXPECT_NEAR(*hi, 0.5f * c.high, 0.01f);
    }
}

TEST(SynthTest, EnvelopeShapesTheLevel) {
    Samples s = Synth::Tone(Waveform::Square, 1000.f, 1.f, Envelope{0.1f, 0.1f, 0.5f, 0.2f});
    // The absolute value of a square wave is its envelope, whichever half of the cycle the sample
    // falls in.
    auto level = [&](double t) { return std::fabs(s[static_cast<size_t>(t * Synth::kSampleRate)]); };
    EXPECT_NEAR(level(0.0), 0.f, 1e-6f);
    EXPECT_NEAR(level(0.05), 0.5f, 0.01f);   // halfway up the attack
    EXPECT_NEAR(level(0.1), 1.f, 0.01f);     // top of the attack
    EXPECT_NEAR(level(0.15), 0.75f, 0.01f);  // halfway down the decay
    EXPECT_NEAR(level(0.5), 0.5f, 0.01f);    // sustain
    EXPECT_NEAR(level(0.9), 0.25f, 0.01f);   // halfway through the release
    EXPECT_LT(std::fabs(s.back()), 0.001f);
}

TEST(SynthTest, SweepGlidesBetweenFrequencies) {
    Samples up = Synth::Sweep(Waveform::Sine, 200.f, 800.f, 1.f, kFlat);
    EXPECT_NEAR(Cycles(up, 0.0, 0.1), 21, 2);
    EXPECT_NEAR(Cycles(up, 0.9, 1.0), 75, 3);
    // Evenly in pitch: halfway is the geometric mean, 400 Hz.
    EXPECT_NEAR(Cycles(up, 0.45, 0.55), 40, 2);
}

TEST(SynthTest, NoiseIsBoundedAndRepeatsPerSeed) {
    Samples a = Synth::Noise(0.1f, kFlat, 0.3f, 7);
    EXPECT_EQ(a, Synth::Noise(0.1f, kFlat, 0.3f, 7));
    EXPECT_NE(a, Synth::Noise(0.1f, kFlat, 0.3f, 8));
    EXPECT_LE(Peak(a), 0.3f);
    EXPECT_GT(Peak(a), 0.25f);
}

TEST(SynthTest, PiecesArePlacedMixedAndJoined) {
    Samples target = {1.f, 1.f};
    // The offset is one sample and the gain 2, so 1.0 is added from index 1 on, and the target
    // grows by one sample to hold the end.
    Synth::MixInto(target, {0.5f, 0.5f}, 1.f / Synth::kSampleRate, 2.f);
    EXPECT_EQ(target, (Samples{1.f, 2.f, 1.f}));
    // Mix adds without scaling down and is as long as its longest piece.
    EXPECT_EQ(Synth::Mix({{1.f}, {1.f, 2.f}}), (Samples{2.f, 2.f}));
    EXPECT_EQ(Synth::Concat({{1.f}, {}, {2.f, 3.f}}), (Samples{1.f, 2.f, 3.f}));
    EXPECT_EQ(Synth::Silence(0.5f).size(), 22050u);
    EXPECT_TRUE(Synth::Silence(-1.f).empty());

    Samples loud = {0.f, -4.f, 2.f};
    // The peak counts by absolute value: -4 must become -0.5, so everything is multiplied by 1/8.
    Synth::Normalize(loud, 0.5f);
    EXPECT_EQ(loud, (Samples{0.f, -0.5f, 0.25f}));
    Samples quiet(3, 0.f);
    // A silent buffer has peak 0 and no factor can raise it; it must come back unchanged.
    Synth::Normalize(quiet);
    EXPECT_EQ(quiet, Samples(3, 0.f));
}

TEST(SynthTest, LowPassKeepsLowsAndCutsHighs) {
    // The test tones lie a factor of ten below and above the 1000 Hz cutoff.
    Samples low = Synth::Tone(Waveform::Sine, 100.f, 0.5f, kFlat);
    Samples high = Synth::Tone(Waveform::Sine, 10000.f, 0.5f, kFlat);
    EXPECT_GT(Peak(Synth::LowPass(low, 1000.f)), 0.9f);
    EXPECT_LT(Peak(Synth::LowPass(high, 1000.f)), 0.2f);
}

TEST(SynthTest, NotesAndClips) {
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440.f);
    // Twelve semitones below 69 is one octave, half the frequency.
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(57), 220.f);
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.63f, 0.01f);
    auto clip = Synth::MakeClip("beep", Synth::Tone(Waveform::Sine, 440.f, 0.25f));
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

}  // namespace
