#pragma once
// What a sound output provides. The AudioSystem owns one backend and one
// mixer: it makes the mixer at the backend's rate, hands it over with Start,
// and calls Advance at the end of every frame. A backend either pulls samples
// from the mixer on its device's thread (SdlAudioBackend) or, having no
// device, moves the voices on by the frame's real time (NullAudioBackend).
// A backend stops calling into the mixer when it is destroyed, which happens
// before the mixer is.
namespace engine {

class AudioMixer;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Output frames per second.
    virtual int sampleRate() const = 0;
    // Called once, before the first Advance.
    virtual void Start(AudioMixer& mixer) = 0;
    // Called at the end of every frame: `realSeconds` of real time have passed
    // since the previous call, whatever the game's time scale.
    virtual void Advance(float realSeconds) = 0;
};

}  // namespace engine
