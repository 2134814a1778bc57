/*
 * Holds clips by name and plays one of them: LateUpdate advances time_, and Sample evaluates the
 * clip's tracks and applies them through targets_. playing_ points into clips_, so code that adds
 * to the vector must look the playing entry up again. Stopping clears only that pointer and leaves
 * the object at the values last applied.
 */
#include "engine/ui/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // Copied out first, because clip is moved from in the call below and its arguments have no
    // fixed order of evaluation.
    std::string name = clip->name();
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    // A copy of the name, since playing_ may dangle once push_back reallocates. time_ is not
    // touched, so replacing the playing clip carries on from the same time in the new one.
    const std::string playingName = playing_ ? playing_->name : std::string();
    bool replaced = false;
    for (Entry& e : clips_)
        if (e.name == name) {
            e.clip = std::move(clip);
            replaced = true;
            break;
        }
    if (!replaced) clips_.push_back({name, std::move(clip)});
    if (default_.empty()) default_ = name;
    // The vector may have moved: find the playing entry again.
    playing_ = playingName.empty() ? nullptr : Find(playingName);
}

const Animation::Entry* Animation::Find(std::string_view name) const {
    for (const Entry& e : clips_)
        if (e.name == name) return &e;
    return nullptr;
}

bool Animation::HasClip(std::string_view name) const { return Find(name) != nullptr; }

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->clip.get() : nullptr;
}

bool Animation::Play(std::string_view name) {
    const Entry* e = Find(name);
    if (!e) {
        Log::Warning("Animation > Play > " + gameObject().name() + " has no clip \"" + std::string(name) + "\"");
        return false;
    }
    playing_ = e;
    time_ = 0.f;
    Sample(*e->clip, 0.f);
    return true;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

void Animation::Stop() { playing_ = nullptr; }

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void Animation::Rewind(std::string_view name) {
    const Entry* e = Find(name);
    if (!e) return;
    if (playing_ == e) time_ = 0.f;
    Sample(*e->clip, 0.f);
}

float Animation::ClipLength(std::string_view name) const {
    const Entry* e = Find(name);
    if (!e) {
        Log::Warning("Animation > ClipLength > " + gameObject().name() + " has no clip \"" + std::string(name) + "\"");
        return 0.f;
    }
    return e->clip->length();
}

void Animation::Sample(const AnimationClip& clip, float time) {
    const float local = clip.WrapTime(time);
    for (const AnimationClip::Track& track : clip.tracks()) targets_.Apply(gameObject(), track, track.Evaluate(local));
}

// The default is checked first so that a missing one is passed over silently; Play would log a
// warning.
void Animation::OnEnable() {
    if (playAutomatically_ && !default_.empty() && HasClip(default_)) Play(default_);
}

void Animation::LateUpdate() {
    if (!playing_) return;
    // time_ is not wrapped here; Sample does that. The end test needs the raw value: for a Once
    // clip of 0.3 s, a step from 0.29 to 0.31 is sampled at 0.3 and then stops. A ClampForever
    // clip stays playing and applies its end values again each frame.
    time_ += (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_;
    const AnimationClip& clip = *playing_->clip;
    Sample(clip, time_);
    if (clip.wrapMode() == AnimationClip::WrapMode::Once && time_ >= clip.length()) playing_ = nullptr;
}

}  // namespace engine
