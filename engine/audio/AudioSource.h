#pragma once
// Plays clips on a GameObject. Playback runs in real time: the game's time
// scale does not slow it. Play, Stop and Pause change isPlaying at once; the
// AudioSystem of the scene carries the change to the output at the end of the
// frame and reads back the playback position and the end of the clip.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed, 0..3.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // 0 plays the same everywhere (two-dimensional); toward 1 the volume falls
    // with the distance to the AudioListener beyond one metre.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // A muted source plays on silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Plays the clip whenever the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip from its start, restarting it if it plays. Logs a
    // warning and plays nothing when the source has no clip, is not active
    // and enabled, or its scene has no AudioSystem.
    void Play();
    // Stops the clip and every one-shot; the position returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × volumeScale; Stop and
    // Pause act on it too. It does not change clip(). Warns and plays nothing
    // on the same conditions as Play.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

    // True from Play until Stop or the end of a clip that does not loop, and
    // while a one-shot sounds; false while paused.
    bool isPlaying() const;
    // Seconds into the clip: where the output was at the end of the last frame.
    float time() const { return playing_ ? static_cast<float>(time_) : 0.f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        VoiceId voice = 0;  // 0 until the system starts it
    };

    // Finds the scene's AudioSystem and registers with it; false when there is none.
    bool Attach();
    bool CanPlay(const char* operation, const AudioClip* clip);
    void RetireClipVoice();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    float spatialBlend_ = 0.f;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;  // the clip plays (or is paused) and has not ended
    bool paused_ = false;
    bool restart_ = false;  // Play was called since the system last started the clip
    VoiceId voice_ = 0;
    double time_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<VoiceId> retired_;  // voices the system still has to stop
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
