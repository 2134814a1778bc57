#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioMixer;
using engine::VoiceParams;
using test::ConstantClip;

TEST(AudioMixerTest, OutputIsTheClampedSumOfTheVoices) {
    struct Case {
        float a, b, master, expected;
    };
    const Case cases[] = {
        {0.3f, 0.4f, 1.f, 0.7f},  {0.8f, 0.7f, 1.f, 1.f},   {-0.8f, -0.7f, 1.f, -1.f},
        {0.8f, -0.3f, 1.f, 0.5f}, {0.8f, 0.7f, 0.5f, 0.75f}, {0.8f, 0.7f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b << " at master " << c.master);
        AudioMixer mixer(44100);
        mixer.Play(ConstantClip(0.1f, c.a), {});
        mixer.Play(ConstantClip(0.1f, 1.f), VoiceParams{.gain = c.b});
        mixer.SetMasterVolume(c.master);
        std::vector<float> out(64 * 2, 99.f);
        mixer.Mix(out.data(), 64, 2);
        for (float sample : out) ASSERT_FLOAT_EQ(sample, c.expected);
    }
}

TEST(AudioMixerTest, VoicesEndWrapOrHoldAtTheEndOfTheClip) {
    auto clip = std::make_shared<engine::AudioClip>("steps", std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f});
    struct Case {
        const char* name;
        VoiceParams params;
        std::vector<float> out;
        bool playing;
    };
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
    mixer.Advance(0.3);
    EXPECT_FALSE(mixer.Status(once).playing);
    EXPECT_NEAR(mixer.Status(once).time, 0.5, 1e-9);
    EXPECT_TRUE(mixer.Status(looped).playing);
    EXPECT_NEAR(mixer.Status(looped).time, 0.1, 1e-9);

    mixer.Stop(once);
    EXPECT_FALSE(mixer.Status(once).playing);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixerTest, GainChangesRampOverABlock) {
    AudioMixer mixer(44100);
    engine::VoiceId voice = mixer.Play(ConstantClip(0.1f, 1.f), {});
    mixer.Set(voice, VoiceParams{.gain = 0.f});
    std::vector<float> out(4);
    mixer.Mix(out.data(), 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[3], 0.f);
    mixer.Mix(out.data(), 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
}

}  // namespace
