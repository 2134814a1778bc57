#pragma once
// The output of headless runs: no device and no samples. Playback positions
// move on with the frames' real time, so a clip ends in the frame in which
// its length has passed, as it would on a device.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    int sampleRate() const override { return AudioClip::kDefaultSampleRate; }
    void Start(AudioMixer& mixer) override { mixer_ = &mixer; }
    void Advance(float realSeconds) override;

private:
    AudioMixer* mixer_ = nullptr;
};

}  // namespace engine
