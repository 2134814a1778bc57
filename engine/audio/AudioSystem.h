#pragma once
// Connects the scene's AudioSources to the sound output. At the end of every
// frame it lets the backend move on by the frame's real time, reads back each
// source's playback position and the clips that ended, then hands the output
// what the sources asked for during the frame (starts, stops, volumes).
// Added to the scene by whoever composes it, before any source plays.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public SceneSystem {
public:
    // Throws std::invalid_argument for a null backend.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    void EndFrame() override;

    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend() { return *backend_; }

private:
    friend class AudioSource;
    // Called by sources while they are enabled.
    void Register(AudioSource& source);
    // Silences the source's voices at once.
    void Unregister(AudioSource& source);
    void Sync(AudioSource& source, const AudioListener* listener);
    float SpatialGain(const AudioSource& source, const AudioListener* listener) const;

    // Declared before the backend, which stops using it when destroyed first.
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
