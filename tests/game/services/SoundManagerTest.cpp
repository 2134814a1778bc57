/*
 * Drives the sound manager with synthesised clips on a null audio backend and reads the results
 * from its source counts, volumes and log. Effects draw on a pool of sources that get free again
 * as their clips end, so clip lengths and stepped frames decide what is busy at each check. Both
 * the effect and the music switch live in the game manager's player data, which the fixture
 * therefore creates as well. Volumes come from the settings store, opened in a temporary folder
 * for each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

using namespace game;
using engine::Synth;

namespace {

class SoundManagerTest : public test::CoreFixture {
protected:
    // The order matters: the store is opened before the manager reads its volumes, and the audio
    // system and the game manager exist before the sound manager has its first frame.
    SoundManagerTest() {
        engine::SettingsStore::Open(dir.path());
        scene->AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        Step();
    }
    ~SoundManagerTest() override {
        // Ends the manager before `dir` and the scene go away, and only if it is still the
        // registered instance. Tests that replace it must keep `sound` up to date.
        if (SoundManager::Instance == sound) engine::GameObject::DestroyImmediate(&sound->gameObject());
    }
    static SoundManager::Clip Clip(const char* name, float seconds) {
        return Synth::MakeClip(name, Synth::Tone(engine::Waveform::Sine, 440.f, seconds));
    }
    test::TempDir dir;
    GameManager* gm;
    SoundManager* sound;
};

}  // namespace

TEST_F(SoundManagerTest, OneShotsTakePooledSourcesAndThePoolGrowsWhenEmpty) {
    auto clip = Clip("pop", 0.25f);
    EXPECT_EQ(sound->freeSourceCount(), 8u);
    // All nine plays fall into one frame, so no clip can end in between and the ninth finds the
    // pool of eight empty.
    for (int i = 0; i < 9; ++i) sound->PlaySFX(clip);
    EXPECT_EQ(sound->busySourceCount(), 9u);
    EXPECT_EQ(sound->freeSourceCount(), 0u);
    Step(20);  // 0.33 s of real time: every clip has ended
    EXPECT_EQ(sound->busySourceCount(), 0u);
    EXPECT_EQ(sound->freeSourceCount(), 9u) << "the ninth source joins the pool";
}

TEST_F(SoundManagerTest, EffectSwitchCooldownsAndMissingClips) {
    auto clip = Clip("hit", 0.05f);
    gm->playerData.SetSoundEffect(false);
    // The plays below pass no id, so it is the clip's name that is matched against this list.
    sound->cooldownIDs = {"hit"};
    sound->PlaySFX(clip);
    EXPECT_EQ(sound->busySourceCount(), 0u) << "effects off: no source taken";
    gm->playerData.SetSoundEffect(true);
    // Played in the same frame as the refused attempt: had that one started the cooldown, this
    // would be refused too.
    sound->PlaySFX(clip);
    EXPECT_EQ(sound->busySourceCount(), 1u) << "effects off recorded no cooldown";

    // The clip lasts 0.05 s as well, so the first play has ended and a busy count of zero shows
    // that the second took no source.
    Step(3);  // 0.05 s later: refused
    sound->PlaySFX(clip);
    EXPECT_EQ(sound->busySourceCount(), 0u);
    Step(6);  // 0.15 s after the first play: allowed
    sound->PlaySFX(clip);
    EXPECT_EQ(sound->busySourceCount(), 1u);

    engine::LogCapture log;
    // The cast selects the overload for clip lists; the next call passes an empty single clip,
    // which has an error message of its own.
    sound->PlaySFX(static_cast<const std::vector<SoundManager::Clip>*>(nullptr));
    sound->PlaySFX(SoundManager::Clip());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SoundManager \u203a Clip list is empty"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SoundManager \u203a Null AudioClip!"), 1);
}

TEST_F(SoundManagerTest, ClipListsCycleThroughTheirClipsPerId) {
    // One-second clips and no stepped frames: none ends by itself, so only StopSFX frees the
    // source.
    std::vector<SoundManager::Clip> list{Clip("a", 1.f), Clip("b", 1.f), Clip("c", 1.f)};
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        sound->PlaySFX(&list, "steps", -1.f, true);
        // The looping effect is registered under the id; read its clip, then stop it.
        auto sources = sound->gameObject().GetComponents<engine::AudioSource>();
        for (auto* s : sources)
            if (s->isPlaying() && s->loop()) played.push_back(s->clip()->name());
        sound->StopSFX("steps");
    }
    // The fourth play wraps round to the first clip. An effect that StopSFX failed to stop would
    // be collected again in the next pass and make this list too long.
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(SoundManagerTest, MusicFadesInFadesOutAndObeysTheSwitch) {
    auto track = Clip("Music_1", 5.f);
    engine::AudioSource* music = sound->musicSource;
    sound->PlayMusic(track, true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->volume(), 0.f);
    EXPECT_LT(music->volume(), 0.15f) << "the fade starts from silence";
    Step(7);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);

    // Lowered by hand so that the second PlayMusic has something to do: it must raise the volume
    // to 0.15 again while the track keeps playing.
    music->SetVolume(0.05f);
    sound->PlayMusic(track, true);
    Step(10);
    EXPECT_TRUE(music->isPlaying()) << "the same track is not restarted";
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);

    sound->StopMusic();
    Step(10);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.f);

    gm->playerData.SetMusic(false);
    // A value that is neither silence nor the default 0.15, so any write by PlayMusic would be
    // noticed.
    music->SetVolume(0.3f);
    sound->PlayMusic(track, true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f) << "music off leaves the source untouched";
}

TEST_F(SoundManagerTest, StoredVolumesThatAreNotFiniteNumbersAreTheDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float music, sfx;
        float expectMusic, expectSfx;
    };
    // Values that are not finite give the defaults 0.15 and 1, while finite ones are limited to 0
    // through 1: 3 becomes 1 and -2 becomes 0. Minus infinity shows the difference, as limiting
    // would make it 0 and not 1.
    const Case cases[] = {
        {nan, nan, 0.15f, 1.f},
        {inf, -inf, 0.15f, 1.f},
        {0.5f, 0.25f, 0.5f, 0.25f},
        {3.f, -2.f, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.sfx);
        engine::SettingsStore::Instance().SetFloat("MusicVol", c.music);
        engine::SettingsStore::Instance().SetFloat("SFXVol", c.sfx);
        // Each case needs a new manager to read the stored values. The old one is destroyed at
        // once, not at the next step, so the two never exist together.
        engine::GameObject::DestroyImmediate(&sound->gameObject());
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        Step();
        EXPECT_EQ(sound->musicVolume, c.expectMusic);
        EXPECT_EQ(sound->sfxVolume, c.expectSfx);
        EXPECT_EQ(sound->musicSource->volume(), c.expectMusic);
    }
    // A setter given NaN keeps the volume it had.
    sound->SetMusicVolume(nan);
    // The volumes expected below, 1 and 0, are those left by the last case of the loop. NaN equals
    // nothing, not even itself, so a setter that stored it would fail both checks.
    sound->SetSFXVolume(nan);
    EXPECT_EQ(sound->musicVolume, 1.f);
    EXPECT_EQ(sound->sfxVolume, 0.f);
}
