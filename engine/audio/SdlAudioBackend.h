#pragma once
// Sound through SDL's audio device: the device's thread pulls the mix from
// the AudioMixer. When no device opens (no sound card: ALSA fails), it falls
// back to SDL's "dummy" driver with one warning, so the game runs silently
// with the same playback timing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device, stereo float at 44100 Hz, paused until
    // Start. Throws std::runtime_error with SDL's reason when not even the
    // dummy driver opens.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int sampleRate() const override;
    void Start(AudioMixer& mixer) override;
    // The device keeps its own time; nothing to do.
    void Advance(float /*realSeconds*/) override {}

    // Frames the device mixes at a time: 1024 on a real device, 256 on the
    // dummy driver, whose close then waits about 12 ms instead of 46.
    int bufferFrames() const;
    // The SDL driver in use, e.g. "pulseaudio", "alsa" or "dummy".
    const std::string& driver() const;

    // The drivers worth trying, in SDL's order, when SDL_AUDIODRIVER does not
    // name one: SDL's own choice would open ALSA on a machine without a sound
    // card, and ALSA's library then prints its errors straight to stderr.
    // ALSA (and sndio, which falls back to it) is tried only when
    // `soundDevices` (/dev/snd) has a playback device or an ALSA
    // configuration may route it elsewhere; OSS only with /dev/dsp;
    // "disk" and "dummy" are never picked this way.
    static std::vector<std::string> DriversToTry(const std::vector<std::string>& compiledIn,
                                                 const std::filesystem::path& soundDevices, bool alsaConfigured);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
