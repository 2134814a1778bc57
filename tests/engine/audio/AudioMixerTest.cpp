/*
 * Plays short made-up clips through the mixer and compares the output sample by sample with values
 * worked out by hand. A voice is started with Play, and Mix renders the next block and moves the
 * voices on, so the order and size of the Mix calls are part of what is tested. Advance moves time
 * on without output.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioMixer;
using engine::VoiceParams;
using test::ConstantClip;

TEST(AudioMixerTest, AQuietSumPassesUnchanged) {
    struct Case {
        float a, b, master, expected;
    };
    const Case cases[] = {
        {0.3f, 0.4f, 1.f, 0.7f}, {-0.5f, -0.3f, 1.f, -0.8f}, {0.8f, -0.3f, 1.f, 0.5f},
        {0.8f, 0.7f, 0.5f, 0.75f}, {0.8f, 0.7f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b << " at master " << c.master);
        AudioMixer mixer(44100);
        mixer.Play(ConstantClip(0.1f, c.a), {});
        // The second voice gets its level from the gain and the first from its samples, so both
        // ways are covered.
        mixer.Play(ConstantClip(0.1f, 1.f), VoiceParams{.gain = c.b});
        mixer.SetMasterVolume(c.master);
        // Filled with 99 so that a sample the mixer fails to write is noticed. The buffer holds 64
        // frames of two channels.
        std::vector<float> out(64 * 2, 99.f);
        mixer.Mix(out.data(), 64, 2);
        for (float sample : out) ASSERT_NEAR(sample, c.expected, 1e-6f);
    }
}

// Several loud effects at once: the sum peaks at about 3.6, far past full scale.
TEST(AudioMixerTest, ALoudSumIsTurnedDownNotClippedAndComesBackAfterwards) {
    constexpr int kRate = 44100;
    AudioMixer mixer(kRate);
    for (int i = 0; i < 5; ++i) {
        std::vector<float> sine(kRate / 2);
        // Five tones of 220, 440, 660, 880 and 1100 Hz, each with a peak of 0.9 and half a second
        // long.
        for (size_t n = 0; n < sine.size(); ++n)
            sine[n] = 0.9f * std::sin(2.f * 3.14159265f * (220.f * static_cast<float>(i + 1)) *
                                      static_cast<float>(n) / static_cast<float>(kRate));
        mixer.Play(std::make_shared<engine::AudioClip>("loud", std::move(sine)), {});
    }
    // The loud half second in blocks of the device's size, then a quiet tone.
    std::vector<float> out;
    // 22050 samples need 22 blocks, as 21 whole ones hold only 21504. The last block runs past the
    // end of the tones, so they are over before the quiet tone starts.
    for (int block = 0; block < kRate / 2 / 1024 + 1; ++block) {
        std::vector<float> part(1024);
        mixer.Mix(part.data(), 1024, 1);
        out.insert(out.end(), part.begin(), part.end());
    }
    int atCeiling = 0;
    for (float sample : out) {
        ASSERT_LE(std::abs(sample), AudioMixer::kCeiling + 1e-6f);
        // The comparison adds 1 for a sample within one percent of the ceiling and 0 otherwise.
        atCeiling += std::abs(sample) > 0.99f * AudioMixer::kCeiling;
    }
    // Clipping at the ceiling would hold a third of these samples flat there.
    EXPECT_LT(atCeiling, static_cast<int>(out.size()) / 10) << atCeiling << " of " << out.size();
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.8f * AudioMixer::kCeiling) << "turned down too far";

    mixer.Play(ConstantClip(1.f, 0.4f), {});
    std::vector<float> quiet(kRate);
    mixer.Mix(quiet.data(), kRate, 1);
    EXPECT_LT(quiet.front(), 0.4f) << "the limiter lets go gradually";
    // The limiter gets five release times to let go. From there on the tone must pass at its own
    // level of 0.4.
    for (size_t n = static_cast<size_t>(kRate * AudioMixer::kLimiterRelease * 5); n < quiet.size(); ++n)
        ASSERT_NEAR(quiet[n], 0.4f, 1e-6f) << "sample " << n;
}

TEST(AudioMixerTest, VoicesEndWrapOrHoldAtTheEndOfTheClip) {
    auto clip = std::make_shared<engine::AudioClip>("steps", std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f});
    struct Case {
        const char* name;
        VoiceParams params;
        std::vector<float> out;
        bool playing;
    };
    // The clip's rate equals the mixer's, so normal speed reads one sample per frame. At half
    // speed the second frame falls between 0.1 and 0.2 and gives 0.15; after six frames the voice
    // is at sample 3 of 4 and still playing. At double speed it reads samples 0 and 2, then ends.
    // A paused voice is silent but still counts as playing.
    const std::vector<Case> cases = {
        {"plays once", {}, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}, false},
        {"loops", {.loop = true}, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}, true},
        {"half speed interpolates", {.pitch = 0.5f}, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}, true},
        {"double speed", {.pitch = 2.f}, {0.1f, 0.3f, 0, 0, 0, 0}, false},
        {"paused", {.paused = true}, {0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(44100);
        engine::VoiceId voice = mixer.Play(clip, c.params);
        std::vector<float> out(6);
        mixer.Mix(out.data(), 6, 1);
        for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.out[i], 1e-6f) << "sample " << i;
        EXPECT_EQ(mixer.Status(voice).playing, c.playing);
    }
}

TEST(AudioMixerTest, AdvanceMovesVoicesOnWithoutRendering) {
    AudioMixer mixer(44100);
    engine::VoiceId once = mixer.Play(ConstantClip(0.5f), {});
    engine::VoiceId looped = mixer.Play(ConstantClip(0.5f), VoiceParams{.loop = true});
    mixer.Advance(0.3);
    EXPECT_NEAR(mixer.Status(once).time, 0.3, 1e-9);
    EXPECT_TRUE(mixer.Status(once).playing);
    // Now 0.6 seconds have passed on clips of 0.5. The single voice stops and holds its time at
    // 0.5, while the looped one wraps round to 0.1.
    mixer.Advance(0.3);
    EXPECT_FALSE(mixer.Status(once).playing);
    EXPECT_NEAR(mixer.Status(once).time, 0.5, 1e-9);
    EXPECT_TRUE(mixer.Status(looped).playing);
    EXPECT_NEAR(mixer.Status(looped).time, 0.1, 1e-9);

    mixer.Stop(once);
    // A stopped voice can still be asked for its status. Only the looped voice is left in the
    // count.
    EXPECT_FALSE(mixer.Status(once).playing);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixerTest, GainChangesRampOverABlock) {
    AudioMixer mixer(44100);
    engine::VoiceId voice = mixer.Play(ConstantClip(0.1f, 1.f), {});
    // The gain is changed before the first Mix, yet it does not jump. It falls from 1 to 0 over
    // the block of four frames as 0.75, 0.5, 0.25 and 0: the first frame has already taken a step
    // and the last one reaches the target.
    mixer.Set(voice, VoiceParams{.gain = 0.f});
    std::vector<float> out(4);
    mixer.Mix(out.data(), 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[3], 0.f);
    // The ramp ended with the block before, so this one starts at the new gain.
    mixer.Mix(out.data(), 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
}

}  // namespace
