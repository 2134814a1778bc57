#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Runs with SDL's dummy driver, which has no sound card behind it but calls
// the mixer in real time like a device.
class SdlAudioBackendTest : public test::CoreFixture {
protected:
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~SdlAudioBackendTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioBackendTest, SourcesStopWhenTheDeviceHasPlayedTheirClip) {
    UseDriver("dummy");
    auto& audio = scene->AddSystem<engine::AudioSystem>(std::make_unique<engine::SdlAudioBackend>());
    EXPECT_EQ(static_cast<engine::SdlAudioBackend&>(audio.backend()).driver(), "dummy");

    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(test::ConstantClip(0.2f));
    source->Play();
    Step();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    float furthest = 0;
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
        furthest = std::max(furthest, source->time());
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GT(furthest, 0.f);  // the position was read back while it played
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(SdlAudioBackendTest, FallsBackToTheDummyDriverWithAWarning) {
    UseDriver("no-such-driver");
    engine::LogCapture log;
    engine::SdlAudioBackend backend;
    EXPECT_EQ(backend.driver(), "dummy");
    EXPECT_EQ(backend.sampleRate(), 44100);
    EXPECT_EQ(backend.bufferFrames(), 256);  // short, so that closing it does not wait for a long drain
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "playing through SDL's dummy driver"), 1);
}

// Without SDL_AUDIODRIVER the backend picks the drivers itself, so that a
// machine with no sound card never lets ALSA print its errors.
TEST(SdlAudioBackendDrivers, AlsaAndOssAreTriedOnlyWithTheirDevices) {
    const std::vector<std::string> compiledIn = {"pulseaudio", "alsa", "sndio", "dsp", "pipewire", "disk", "dummy"};
    struct Case {
        const char* name;
        std::vector<const char*> files;  // under the fake /dev
        bool alsaConfigured;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no card at all", {}, false, {"pulseaudio", "pipewire"}},
        {"only a capture device", {"snd/pcmC0D0c", "snd/controlC0"}, false, {"pulseaudio", "pipewire"}},
        {"a playback device", {"snd/pcmC0D0p", "snd/controlC0"}, false, {"pulseaudio", "alsa", "sndio", "pipewire"}},
        {"an ALSA configuration", {}, true, {"pulseaudio", "alsa", "sndio", "pipewire"}},
        {"an OSS device", {"dsp"}, false, {"pulseaudio", "dsp", "pipewire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dev;
        std::filesystem::create_directory(dev.path() / "snd");
        for (const char* file : c.files) std::ofstream(dev.path() / file).put('\n');
        EXPECT_EQ(engine::SdlAudioBackend::DriversToTry(compiledIn, dev.path() / "snd", c.alsaConfigured), c.expected);
    }
}

}  // namespace
