#pragma once
// Sound through SDL's audio device: the device's thread pulls the mix from
// the AudioMixer. When no device opens (no sound card: ALSA fails), it falls
// back to SDL's "dummy" driver with a warning, so the game runs silently with
// the same playback timing.
#include <memory>
#include <string>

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

    // The SDL driver in use, e.g. "pulseaudio", "alsa" or "dummy".
    const std::string& driver() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
