/*
 * Effects borrow a source from the pool and give it back: a one-shot when ReturnAfter has waited
 * out the clip, a loop when StopSFX or StopAllSFX ends it. Music has a source of its own, whose
 * volume is moved by fade sequences. PlayMusic and both PlaySFX methods first fetch the current
 * GameManager and do nothing when it is missing or the player's switch is off.
 */
#include "game/services/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/PersistentInstance.h"

namespace game {

using engine::AudioSource;
using engine::Log;

void SoundManager::Awake() {
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
    // A duplicate leaves before adding any source, so only the claimed instance builds a pool.
    if (duplicate_) return;
    if (!musicSource) musicSource = gameObject().AddComponent<AudioSource>();
    for (int32_t i = 0; i < initialPoolSize; ++i) _sfxPool.push_back(CreateSource());
}

namespace {

// `value` held to 0..1; `otherwise` when it is not a finite number (std::clamp
// would pass NaN through, and one NaN volume silences the whole mix).
float VolumeOr(float value, float otherwise) { return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : otherwise; }

}  // namespace

void SoundManager::Start() {
    auto& store = engine::SettingsStore::Instance();
    // Stored values are checked as well: 1.7 becomes 1, NaN becomes the default.
    musicVolume = VolumeOr(store.GetFloat("MusicVol", 0.15f), 0.15f);
    sfxVolume = VolumeOr(store.GetFloat("SFXVol", 1.f), 1.f);
    if (musicSource) musicSource->SetVolume(musicVolume);
}

void SoundManager::OnDestroy() {
    if (Instance == this && !duplicate_) Instance = nullptr;
}

bool SoundManager::FetchGameManager() {
    // Each scene load brings a new game manager.
    gameManager = GameManager::Instance;
    return gameManager != nullptr;
}

void SoundManager::PlayMusic(const Clip& trackClip, bool loop) {
    if (!FetchGameManager() || !gameManager->playerData.Music()) return;
    if (!trackClip) {
        Log::Error("SoundManager \u203a Music track not found: ");
        return;
    }
    if (musicVolume <= 0.f || !musicSource) return;
    musicSource->SetClip(trackClip);
    musicSource->SetLoop(loop);
    // A source that is not playing starts silent and is faded in; one still playing fades from its
    // present volume.
    if (!musicSource->isPlaying()) {
        musicSource->SetVolume(0.f);
        musicSource->Play();
    }
    fadeSequence = StartSequence(FadeVolume(musicSource, 0.15f, 0.1f));
}

void SoundManager::StopMusic() { StartSequence(FadeOutAndStop(musicSource, 0.1f)); }

engine::Sequence SoundManager::FadeVolume(AudioSource* source, float targetVolume, float duration) {
    // The source may be destroyed between frames, so the Ref is tested again after each wait.
    engine::Ref<AudioSource> ref(source);
    if (!ref) co_return;
    const float start = ref->volume();
    float elapsed = 0.f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        if (!ref) co_return;
        // The first step comes before the first wait: from 0 to 0.15 over 0.1 s, frames of 0.02 s
        // give 0.03, then 0.06.
        ref->SetVolume(start + (targetVolume - start) * std::min(1.f, elapsed / duration));
        if (elapsed >= duration) break;
        co_await engine::NextFrame();
    }
    if (ref) ref->SetVolume(targetVolume);
    fadeSequence = {};
}

engine::Sequence SoundManager::FadeOutAndStop(AudioSource* source, float duration) {
    engine::Ref<AudioSource> ref(source);
    // Stop has to wait for the whole fade, or the music would be cut off at once.
    co_await FadeVolume(source, 0.f, duration);
    if (ref) ref->Stop();
}

void SoundManager::SetMusicVolume(float value) {
    musicVolume = VolumeOr(value, musicVolume);
    if (musicSource) musicSource->SetVolume(musicVolume);
}

void SoundManager::SetSFXVolume(float value) {
    sfxVolume = VolumeOr(value, sfxVolume);
    // Running loops follow the new volume; one-shots keep the one they started with.
    for (auto& [id, source] : _loopingSFX) source->SetVolume(sfxVolume);
}

// A refused request does not renew the stored time, so a steady stream is thinned and not
// silenced: with a limit of 0.1 s, requests every 0.04 s pass at 0, 0.12 and 0.24. Real time keeps
// slow motion from stretching the limit.
bool SoundManager::CooldownAllows(const std::string& id) {
    const float now = engine::Time::realtimeSinceStartup();
    if (auto it = _lastPlayTime.find(id); it != _lastPlayTime.end() && now - it->second < minCooldownTime)
        return false;
    _lastPlayTime[id] = now;
    return true;
}

void SoundManager::PlaySFX(const Clip& clip, const std::string& id, float volume, bool loop,
                           std::function<void()> onComplete) {
    if (!FetchGameManager() || !gameManager->playerData.SoundEffect()) return;
    if (!clip) {
        Log::Error("SoundManager \u203a Null AudioClip!");
        return;
    }
    const std::string key = id.empty() ? clip->name() : id;
    // Has to come before VolumeOr, which would clamp the -1 default to 0 and play the effect
    // silently.
    if (volume < 0.f) volume = sfxVolume;
    if (std::find(cooldownIDs.begin(), cooldownIDs.end(), key) != cooldownIDs.end() && !CooldownAllows(key)) return;
    volume = VolumeOr(volume, sfxVolume);
    if (!loop) {
        AudioSource* source = TakeSource();
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetLoop(false);
        source->Play();
        // The handle is kept so that StopAllSFX can cancel the pending return.
        _busySources[source] = StartSequence(ReturnAfter(source, clip->length(), std::move(onComplete)));
        return;
    }
    // A loop already running under this key only takes the new volume; repeated requests do not
    // stack sources.
    if (auto it = _loopingSFX.find(key); it != _loopingSFX.end()) {
        it->second->SetVolume(volume);
        return;
    }
    AudioSource* source = TakeSource();
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(volume);
    source->Play();
    _loopingSFX[key] = source;
}

void SoundManager::PlaySFX(const std::vector<Clip>* clips, const std::string& id, float volume, bool loop,
                           std::function<void()> onComplete) {
    if (!FetchGameManager() || !gameManager->playerData.SoundEffect()) return;
    if (!clips || clips->empty()) {
        Log::Error("SoundManager \u203a Clip list is empty");
        return;
    }
    auto it = _sequenceIndex.find(id);
    const int32_t count = static_cast<int32_t>(clips->size());
    // Three clips play as 0, 1, 2, 0. The remainder also keeps the index in range when a shorter
    // list comes under the same id. The step counts even if the call below is then refused by the
    // cooldown.
    const int32_t index = it == _sequenceIndex.end() ? 0 : (it->second + 1) % count;
    _sequenceIndex[id] = index;
    PlaySFX((*clips)[static_cast<size_t>(index)], id, volume, loop, std::move(onComplete));
}

void SoundManager::StopSFX(const std::string& id) {
    auto it = _loopingSFX.find(id);
    if (it == _loopingSFX.end()) return;
    AudioSource* source = it->second;
    _loopingSFX.erase(it);
    ReturnSource(source);
}

void SoundManager::StopAllSFX() {
    for (auto& [id, source] : _loopingSFX) ReturnSource(source);
    _loopingSFX.clear();
    // ReturnSource erases from _busySources, which would invalidate the iterator of a loop over
    // the map itself, so a copy is walked.
    auto busy = _busySources;
    for (auto& [source, handle] : busy) {
        // Cancelled before the source goes back; otherwise ReturnAfter would later return it a
        // second time, and two sounds could share it.
        StopSequence(handle);
        ReturnSource(source);
    }
    _busySources.clear();
}

// Taken from the front and returned to the back, so the source that has been free longest is used
// first. An empty pool grows instead of refusing the sound.
AudioSource* SoundManager::TakeSource() {
    if (_sfxPool.empty()) return CreateSource();
    AudioSource* source = _sfxPool.front();
    _sfxPool.pop_front();
    return source;
}

AudioSource* SoundManager::CreateSource() {
    auto* source = gameObject().AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.f);
    source->SetLoop(false);
    source->SetVolume(sfxVolume);
    return source;
}

// Clears what the last sound left, so that the next borrower starts without its clip or loop. It
// does not touch _loopingSFX: StopSFX and StopAllSFX remove those entries themselves.
void SoundManager::ReturnSource(AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    _busySources.erase(source);
    _sfxPool.push_back(source);
}

engine::Sequence SoundManager::ReturnAfter(AudioSource* source, float seconds, std::function<void()> onComplete) {
    co_await engine::WaitRealtime(seconds);
    // Runs while the source is still out of the pool, so an effect started from onComplete gets a
    // different one.
    if (onComplete) onComplete();
    ReturnSource(source);
}

}  // namespace game
