#pragma once
// Plays named clips on its object (and children named by the clips' paths):
// one clip at a time, advanced after the frame's updates in game time, or in
// real time with useUnscaledTime. A clip that does not repeat stops at its
// end, leaving its last values; callers that wait for one read ClipLength.
// Play applies the clip's first values at once. Playing needs an active
// object; an inactive one keeps its clip paused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationTargets.h"

namespace engine {

class Animation : public Component {
public:
    // Adds under the clip's own name (or `name`); the first clip added is the
    // default. A clip with the same name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    bool HasClip(std::string_view name) const;
    const AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }
    const std::string& defaultClip() const { return default_; }
    void SetDefaultClip(std::string name) { default_ = std::move(name); }

    // Starts the clip from its beginning, stopping the one playing. False,
    // with a warning, for an unknown clip.
    bool Play(std::string_view name);
    bool Play() { return Play(default_); }
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ != nullptr; }
    void Stop();
    void Stop(std::string_view name);
    // Applies the clip's values at time 0; a playing clip restarts.
    void Rewind(std::string_view name);
    // Length in seconds; 0, with a warning, for an unknown clip.
    float ClipLength(std::string_view name) const;

    bool useUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool v) { unscaled_ = v; }
    // Plays the default clip each time the component is enabled.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool v) { playAutomatically_ = v; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimationTargets& targets() { return targets_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    const Entry* Find(std::string_view name) const;
    void Sample(const AnimationClip& clip, float time);

    std::vector<Entry> clips_;
    std::string default_;
    const Entry* playing_ = nullptr;
    float time_ = 0.f;
    bool unscaled_ = false;
    bool playAutomatically_ = false;
    float speed_ = 1.f;
    AnimationTargets targets_;
};

}  // namespace engine
