/*
 * Records what should sound as flags, one-shots and retired voice ids, without calling the mixer
 * itself. The AudioSystem, found through Attach, works from this state. Play and PlayOneShot first
 * pass CanPlay, while Stop clears everything and queues the started voices in retired_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.f, 3.f); }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.f, 1.f); }

bool AudioSource::Attach() {
    if (!system_) {
        system_ = scene().GetSystem<AudioSystem>();
        if (system_) system_->Register(*this);
    }
    return system_ != nullptr;
}

// Attach comes last because it registers the source; a missing clip or inactive source is refused
// before that.
bool AudioSource::CanPlay(const char* operation, const AudioClip* clip) {
    const char* problem = nullptr;
    if (!clip)
        problem = "there is no clip";
    else if (!isActiveAndEnabled())
        problem = "the source is disabled or its object inactive";
    else if (!Attach())
        problem = "the scene has no AudioSystem";
    if (!problem) return true;
    Log::Warning(fmt::format("AudioSource > {} > {} on '{}'; nothing plays", operation, problem, gameObject().name()));
    return false;
}

// Zero means no voice was started, so there is nothing to queue.
void AudioSource::RetireClipVoice() {
    if (voice_) retired_.push_back(voice_);
    voice_ = 0;
}

void AudioSource::Play() {
    if (!CanPlay("Play", clip_.get())) return;
    RetireClipVoice();
    playing_ = true;
    paused_ = false;
    restart_ = true;
    time_ = 0;
}

void AudioSource::Stop() {
    RetireClipVoice();
    for (const OneShot& shot : oneShots_)
        if (shot.voice) retired_.push_back(shot.voice);
    oneShots_.clear();
    playing_ = paused_ = restart_ = false;
    time_ = 0;
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

// The scale has no upper limit, and a negative one becomes 0. A paused source stays paused, unlike
// with Play.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip.get())) return;
    oneShots_.push_back({std::move(clip), std::max(0.f, volumeScale)});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::OnEnable() {
    Attach();
    if (playOnAwake_ && clip_) Play();
}

// Stop comes first so that the voices are already in retired_ when the system unregisters the
// source. Clearing system_ makes the next Attach look it up and register again.
void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace engine
