/*
 * Drives AudioSource components frame by frame through an AudioSystem on a NullAudioBackend.
 * Results are read from the source's own state, the mixer's voice count and one mixed sample.
 * Calls such as Play and Pause change isPlaying at once, but the mixer follows at the end of the
 * frame, so tests step once before they look at the output. That is why a 0.5 s position takes 31
 * frames: one to start and 30 of sound.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::AudioSource;
using test::ConstantClip;

// The listener volume is static and outlives a test, so it is set to 1 on both sides; a value of
// 0.5 left behind would halve the levels measured later.
class AudioSourceTest : public test::CoreFixture {
protected:
    AudioSourceTest() : audio(scene->AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>())) {
        engine::AudioListener::SetVolume(1.f);
    }
    ~AudioSourceTest() override { engine::AudioListener::SetVolume(1.f); }

    // The component is enabled before it has a clip, so nothing starts by itself and tests call
    // Play. The reference is valid until the source's object is destroyed.
    AudioSource& NewSource(std::shared_ptr<engine::AudioClip> clip, bool loop = false) {
        auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return *source;
    }
    // The level the output hears now.
    float Level() {
        float out = 0;
        audio.mixer().Mix(&out, 1, 1);
        return out;
    }
    // Steps frames of 1/60 s until `seconds` have passed since `frames` was 0.
    void StepUntil(int& frames, double seconds) {
        // Rounds to whole frames: 0.49 s gives 29 and 0.52 s gives 31, one on either side of the
        // 30 frames of a 0.5 s clip. `frames` carries over, so a second call adds only what is
        // still missing.
        while (frames < std::lround(seconds * 60)) {
            Step();
            ++frames;
        }
    }

    engine::AudioSystem& audio;
};

TEST_F(AudioSourceTest, ClipsPlayInRealTimeUntilTheirEnd) {
    struct Case {
        const char* name;
        bool loop;
        float pitch, timeScale;
        // A negative stoppedBy marks a clip that must keep playing; its position is checked
        // instead.
        double playingAt, stoppedBy;  // seconds of real time after the clip started
    };
    const Case cases[] = {
        {"once", false, 1.f, 1.f, 0.49, 0.52},
        {"looping", true, 1.f, 1.f, 0.52, -1},
        {"slow motion does not slow sound", false, 1.f, 0.25f, 0.49, 0.52},
        {"paused game time", false, 1.f, 0.f, 0.49, 0.52},
        {"double pitch", false, 2.f, 1.f, 0.24, 0.27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sound runs on real time, so scales of 0.25 and 0 must not move the clip's end. The last
        // row leaves the scale at 1.
        engine::Time::SetTimeScale(c.timeScale);
        AudioSource& source = NewSource(ConstantClip(0.5f), c.loop);
        // Pitch 2 ends the 0.5 s clip after 15 frames, between the 14 and 16 that 0.24 and 0.27
        // round to.
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        Step();  // the frame in which Play is called; the clip starts at its end
        int frames = 0;
        StepUntil(frames, c.playingAt);
        EXPECT_TRUE(source.isPlaying());
        if (c.stoppedBy > 0) {
            StepUntil(frames, c.stoppedBy);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_EQ(source.time(), 0.f);
        } else {
            // The position wraps with the loop: 31 frames are 0.517 s, which reads as about 0.017.
            EXPECT_NEAR(source.time(), std::fmod(frames / 60.0, 0.5), 1e-3);
        }
        engine::GameObject::DestroyImmediate(&source.gameObject());
    }
    // The looping voice has no end of its own, so zero here also shows that destroying a source
    // releases its voice.
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource& source = NewSource(ConstantClip(1.f));
    source.Play();
    Step(31);
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Step();  // the output pauses at the end of the frame
    // Taken after that frame, since the position can still advance until the pause reaches the
    // output.
    const float held = source.time();
    Step(60);
    EXPECT_EQ(source.time(), held);
    EXPECT_EQ(Level(), 0.f);
    source.UnPause();
    // One frame for the resume to take effect, then 12 frames, or 0.2 s, of sound.
    Step(13);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), held + 0.2, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
    Step();
    EXPECT_EQ(Level(), 0.f);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStops) {
    auto clip = ConstantClip(1.f);
    AudioSource& source = NewSource(clip);
    source.Play();
    Step(31);
    source.SetClip(clip);  // the same clip: nothing changes
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    Step();
    // Without a restart this would be just past 0.5. The single voice shows that the old one was
    // replaced, not joined by a second.
    EXPECT_NEAR(source.time(), 0.0, 1e-3);
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
    // Equal name and samples but a different object, which is enough to stop playback.
    source.SetClip(ConstantClip(1.f));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndByThemselves) {
    AudioSource& source = NewSource(nullptr);
    source.SetVolume(0.5f);
    source.PlayOneShot(ConstantClip(0.25f, 0.4f, "hit"), 0.5f);
    EXPECT_TRUE(source.isPlaying());
    Step();
    EXPECT_FLOAT_EQ(Level(), 0.5f * 0.5f * 0.4f);
    EXPECT_EQ(source.clip(), nullptr);
    // The 0.25 s shot lasts 15 frames. Until then it alone keeps isPlaying true, although the
    // source has no clip.
    Step(16);
    EXPECT_FALSE(source.isPlaying());

    source.SetClip(ConstantClip(1.f, 0.2f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(ConstantClip(0.25f, 0.4f, "hit"));
    Step();
    // The shot adds to the looping clip, and the source volume scales both: 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(Level(), 0.5f * (0.2f + 0.4f));
    Step(16);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(Level(), 0.5f * 0.2f);
    source.Stop();
    Step();
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, SettingsReachTheOutput) {
    struct Case {
        const char* name;
        float volume;
        bool mute;
        float listenerVolume, spatialBlend, distance;
        // For a clip level of 0.4. Half-blended at 4 m mixes the flat gain 1 with the distance
        // gain 1/4: 0.5 * 1 + 0.5 * 0.25 = 0.625, and 0.4 * 0.625 = 0.25.
        float expected;
    };
    const Case cases[] = {
        {"full", 1.f, false, 1.f, 0.f, 0.f, 0.4f},
        {"half volume", 0.5f, false, 1.f, 0.f, 0.f, 0.2f},
        {"muted", 1.f, true, 1.f, 0.f, 0.f, 0.f},
        {"listener volume", 0.5f, false, 0.5f, 0.f, 0.f, 0.1f},
        {"two-dimensional ignores distance", 1.f, false, 1.f, 0.f, 8.f, 0.4f},
        {"three-dimensional at 4 m", 1.f, false, 1.f, 1.f, 4.f, 0.1f},
        {"half-blended at 4 m", 1.f, false, 1.f, 0.5f, 4.f, 0.25f},
    };
    auto* listener = engine::GameObject::Create("ears")->AddComponent<engine::AudioListener>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioListener::SetVolume(c.listenerVolume);
        AudioSource& source = NewSource(ConstantClip(1.f, 0.4f));
        source.transform().SetPosition({0, 0, c.distance});
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        source.SetSpatialBlend(c.spatialBlend);
        source.Play();
        Step();
        EXPECT_FLOAT_EQ(Level(), c.expected);
        // A source left playing would add its level to the next row's.
        engine::GameObject::DestroyImmediate(&source.gameObject());
    }
    engine::GameObject::DestroyImmediate(&listener->gameObject());
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    engine::GameObject* speaker = engine::GameObject::Create("speaker");
    // Inactive first, so that the clip is already set when the source is enabled for the first
    // time.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->SetClip(ConstantClip(1.f));
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);

    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Checked without a Step: unlike Pause, disabling does not wait for the end of the frame.
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);

    source->SetPlayOnAwake(false);
    speaker->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Step();
    engine::GameObject::DestroyImmediate(speaker);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingWhatCannotPlayWarns) {
    engine::LogCapture log;
    AudioSource& noClip = NewSource(nullptr);
    noClip.Play();
    AudioSource& disabled = NewSource(ConstantClip(1.f));
    disabled.SetEnabled(false);
    disabled.Play();
    disabled.PlayOneShot(ConstantClip(1.f));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Play > there is no clip on 'speaker'"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Play > the source is disabled or its object inactive"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "PlayOneShot > the source is disabled"), 1);
    EXPECT_FALSE(noClip.isPlaying());
    EXPECT_FALSE(disabled.isPlaying());

    engine::Scene silent;
    // Objects are created in the active scene, so the orphan lands in one without an AudioSystem.
    silent.MakeActive();
    auto* orphan = engine::GameObject::Create("orphan")->AddComponent<AudioSource>();
    orphan->SetClip(ConstantClip(1.f));
    orphan->Play();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Play > the scene has no AudioSystem on 'orphan'"), 1);
    EXPECT_FALSE(orphan->isPlaying());
    // Puts the fixture's scene back before `silent` is destroyed at the end of this scope.
    scene->MakeActive();
}

}  // namespace
