/*
 * Carries out the exchange between the registered sources and the mixer once per frame. EndFrame
 * first lets the backend advance, then sets the listener's master volume, then syncs each source.
 * Within a sync, the state of the voices is read back before new requests go out, so a voice that
 * ended is cleared before a restart or an update is considered. The sources are held as plain
 * pointers, so a source has to be unregistered before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Runs in the constructor's initializer list, where mixer_ is built before backend_ takes
// ownership. The null check has to sit here, ahead of the first use of the pointer.
int RateOf(const std::unique_ptr<AudioBackend>& backend) {
    if (!backend) throw std::invalid_argument("AudioSystem: the backend is null");
    return backend->sampleRate();
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : mixer_(RateOf(backend)), backend_(std::move(backend)) {
    backend_->Start(mixer_);
}

AudioSystem::~AudioSystem() {
    // Clears the back pointers, so that a source outliving the system does not keep the address of
    // a destroyed object.
    for (AudioSource* source : sources_) source->system_ = nullptr;
}

void AudioSystem::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Unregister(AudioSource& source) {
    // Stops the voices listed in retired_; one still held in voice_ or oneShots_ is not reached
    // from here.
    for (VoiceId voice : source.retired_) mixer_.Stop(voice);
    source.retired_.clear();
    std::erase(sources_, &source);
}

void AudioSystem::EndFrame() {
    backend_->Advance(Time::unscaledDeltaTime());
    mixer_.SetMasterVolume(AudioListener::volume());
    const AudioListener* listener = AudioListener::active();
    for (AudioSource* source : sources_) Sync(*source, listener);
}

float AudioSystem::SpatialGain(const AudioSource& source, const AudioListener* listener) const {
    if (source.spatialBlend_ <= 0.f || !listener) return 1.f;
    // Inverse-distance rolloff beyond one metre, blended with flat playback.
    float distance = glm::distance(source.transform().position(), listener->transform().position());
    float rolloff = 1.f / std::max(1.f, distance);
    // With a blend of 0.5 at 4 metres the rolloff is 0.25, so the gain is 1 - 0.5 + 0.5 * 0.25 =
    // 0.625.
    return 1.f - source.spatialBlend_ + source.spatialBlend_ * rolloff;
}

void AudioSystem::Sync(AudioSource& s, const AudioListener* listener) {
    // What the output did since the last frame.
    if (s.voice_) {
        VoiceStatus status = mixer_.Status(s.voice_);
        if (status.playing) {
            s.time_ = status.time;
        } else {
            mixer_.Stop(s.voice_);
            s.voice_ = 0;
            s.playing_ = false;
            s.time_ = 0;
        }
    }
    std::erase_if(s.oneShots_, [this](const AudioSource::OneShot& shot) {
        // A shot without a voice was requested but has not started yet. It stays in the list for
        // the loop at the end to play.
        if (!shot.voice || mixer_.Status(shot.voice).playing) return false;
        mixer_.Stop(shot.voice);
        return true;
    });

    // What the source asked for during the frame.
    for (VoiceId voice : s.retired_) mixer_.Stop(voice);
    s.retired_.clear();
    // Muting sets the gain to 0 and leaves the voice in place, so unmuting needs no restart.
    VoiceParams params{s.mute_ ? 0.f : s.volume_ * SpatialGain(s, listener), s.pitch_, s.loop_, s.paused_};
    if (s.restart_) {
        s.voice_ = mixer_.Play(s.clip_, params);
        s.restart_ = false;
    } else if (s.voice_) {
        mixer_.Set(s.voice_, params);
    }
    for (AudioSource::OneShot& shot : s.oneShots_) {
        VoiceParams shotParams = params;
        shotParams.gain *= shot.volumeScale;
        // A one-shot takes the source's gain, pitch and pause state but plays once even when the
        // source loops.
        shotParams.loop = false;
        if (shot.voice)
            mixer_.Set(shot.voice, shotParams);
        else
            shot.voice = mixer_.Play(shot.clip, shotParams);
    }
}

}  // namespace engine
