/*
 * Sorts the effect sources into three places: free in _sfxPool, playing once in _busySources,
 * looping in _loopingSFX. A source belongs in one of them at a time, and the private helpers do
 * the moving; breaking this would let two sounds share a source.
 */
#pragma once
// Plays the music (one track, with short fades) and the sound effects of the
// whole game through a pool of two-dimensional sources. Survives scene loads.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class GameManager;

class SoundManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline SoundManager* Instance = nullptr;

    // Refreshed by FetchGameManager at each play request; between requests it may still point to
    // the manager of an earlier scene.
    GameManager* gameManager = nullptr;
    // When left null, Awake adds one to this game object.
    engine::AudioSource* musicSource = nullptr;  // authored
    // Holds this default until Start reads the stored value, then stays within 0..1.
    float musicVolume = 0.15f;
    engine::SequenceHandle fadeSequence;
    // A starting size, not a limit.
    int32_t initialPoolSize = 8;
    float sfxVolume = 1.f;
    // In seconds, and only for the keys listed in cooldownIDs.
    float minCooldownTime = 0.1f;
    std::vector<std::string> cooldownIDs;  // authored

    void PlayMusic(const Clip& trackClip, bool loop);
    void StopMusic();
    engine::Sequence FadeVolume(engine::AudioSource* source, float targetVolume, float duration);
    engine::Sequence FadeOutAndStop(engine::AudioSource* source, float duration);
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    // volume < 0 means sfxVolume; an empty id means the clip's name.
    void PlaySFX(const Clip& clip, const std::string& id = "", float volume = -1.f, bool loop = false,
                 std::function<void()> onComplete = nullptr);
    // Plays one clip per call, moving through the list in order for each id. The list is read only
    // during the call.
    void PlaySFX(const std::vector<Clip>* clips, const std::string& id = "", float volume = -1.f, bool loop = false,
                 std::function<void()> onComplete = nullptr);
    void StopSFX(const std::string& id);
    void StopAllSFX();

    // For tests and diagnostics.
    size_t freeSourceCount() const { return _sfxPool.size(); }
    size_t busySourceCount() const { return _busySources.size(); }
    size_t loopingCount() const { return _loopingSFX.size(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool FetchGameManager();
    bool CooldownAllows(const std::string& id);
    engine::AudioSource* TakeSource();
    engine::AudioSource* CreateSource();
    void ReturnSource(engine::AudioSource* source);
    engine::Sequence ReturnAfter(engine::AudioSource* source, float seconds, std::function<void()> onComplete);

    std::deque<engine::AudioSource*> _sfxPool;
    std::map<std::string, engine::AudioSource*> _loopingSFX;
    // One-shots only, each with the handle of the sequence that will return it.
    std::map<engine::AudioSource*, engine::SequenceHandle> _busySources;
    // The index last chosen for each id; an id not yet present starts at 0.
    std::map<std::string, int32_t> _sequenceIndex;
    std::map<std::string, float> _lastPlayTime;
    bool duplicate_ = false;
};

}  // namespace game
