/*
 * Advances a state machine and poses the object from it. Each LateUpdate takes at most one
 * transition, moves the clocks of the current and outgoing states, then samples both clips and
 * writes the blend through the shared rest values. Parameters of every type are stored as floats
 * in one map, which the setters fill and the transition conditions read. The playing states point
 * into the controller, so it has to stay alive and unchanged while it is in use.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using Controller = AnimatorController;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // Clears the pointers into the old controller's states. It also leaves no outgoing state, so
    // the default state starts without a fade.
    current_ = previous_ = Playing();
    fade_ = fadeDuration_ = 0.f;
    if (!controller_) return;
    for (const Controller::Parameter& p : controller_->parameters()) values_[p.name] = p.defaultValue;
    if (const Controller::State* s = controller_->FindState(controller_->defaultState())) Enter(*s, 0.f);
}

float Animator::Value(std::string_view name) const {
    auto it = values_.find(std::string(name));
    return it == values_.end() ? 0.f : it->second;
}

// The value is kept even when the controller doesn't know the name, so a later read returns it.
// The warned set limits the log to one line per name.
void Animator::Store(std::string_view name, float value) {
    std::string key(name);
    if (controller_ && !controller_->FindParameter(name) && warned_.insert(key).second)
        Log::Warning("Animator > " + gameObject().name() + " has no parameter \"" + key + "\"");
    values_[std::move(key)] = value;
}

void Animator::SetFloat(std::string_view name, float value) { Store(name, value); }
float Animator::GetFloat(std::string_view name) const { return Value(name); }
// Floats hold whole numbers exactly only up to 16,777,216, so larger integers may come back
// changed.
void Animator::SetInteger(std::string_view name, int value) { Store(name, static_cast<float>(value)); }
// Rounds instead of cutting off: 2.6 stored through SetFloat reads as 3.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Value(name))); }
void Animator::SetBool(std::string_view name, bool value) { Store(name, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const { return Value(name) != 0.f; }
void Animator::SetTrigger(std::string_view name) { Store(name, 1.f); }
void Animator::ResetTrigger(std::string_view name) { Store(name, 0.f); }

// Not wrapped: 5 seconds into a looping 2-second clip gives 2.5. A state with no clip, or one of
// zero length, gives 0.
float Animator::normalizedTime() const {
    if (!current_.state || !current_.state->clip || current_.state->clip->length() <= 0.f) return 0.f;
    return current_.time / current_.state->clip->length();
}

bool Animator::Play(std::string_view state) {
    const Controller::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) return false;
    Enter(*s, 0.f);
    // Poses the object right away, so the new state's first frame shows without waiting for the
    // next LateUpdate.
    Sample();
    return true;
}

// Equals and NotEqual compare floats exactly, which suits integer parameters better than computed
// ones.
bool Animator::Holds(const Controller::Condition& c) const {
    const float v = Value(c.parameter);
    switch (c.mode) {
        case Controller::Condition::Mode::If: return v != 0.f;
        case Controller::Condition::Mode::IfNot: return v == 0.f;
        case Controller::Condition::Mode::Greater: return v > c.threshold;
        case Controller::Condition::Mode::Less: return v < c.threshold;
        case Controller::Condition::Mode::Equals: return v == c.threshold;
        case Controller::Condition::Mode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::Enter(const Controller::State& state, float fade) {
    previous_ = current_;
    current_ = Playing{state.name, &state, 0.f};
    // With no outgoing state there is nothing to fade from, so the new one applies at full weight.
    fadeDuration_ = previous_.state ? fade : 0.f;
    fade_ = 0.f;
}

void Animator::TakeTransitions() {
    // Transitions from any state first, then those of the current state, in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Controller::Transition& t : controller_->transitions()) {
            if (pass == 0 ? !t.from.empty() : t.from != current_.name) continue;
            // Without this, a transition from any state would restart its own target each frame
            // while its conditions held. One that names the current state as its source may still
            // restart it.
            if (pass == 0 && t.to == current_.name) continue;
            // As the time isn't wrapped, an exit time of 0.9 stays satisfied on later loops, so
            // conditions that come true afterwards can still fire.
            if (t.exitTime && normalizedTime() < *t.exitTime) continue;
            // A transition with neither conditions nor an exit time is ignored instead of firing
            // at once.
            if (t.conditions.empty() && !t.exitTime) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
            const Controller::State* target = controller_->FindState(t.to);
            if (!target) continue;
            // Triggers are used up only here, once the conditions hold and the target exists, so a
            // rejected transition leaves them set for another one or a later frame.
            for (const Controller::Condition& c : t.conditions) {
                const Controller::Parameter* p = controller_->FindParameter(c.parameter);
                if (p && p->type == Controller::ParameterType::Trigger) values_[c.parameter] = 0.f;
            }
            Enter(*target, t.duration);
            return;
        }
    }
}

float Animator::StateSpeed(const Controller::State& state) const {
    return state.speed * (state.speedParameter.empty() ? 1.f : Value(state.speedParameter));
}

void Animator::Sample() {
    GameObject& root = gameObject();
    // Resolved values per track of the current clip, faded from the previous clip's.
    std::map<std::pair<std::string, AnimationClip::Property>, glm::vec4> from;
    // Weight of the current clip: 0.04 seconds into a 0.1 second fade gives 0.4. Without a fade it
    // is 1 and the previous clip isn't sampled.
    const float w = fadeDuration_ > 0.f ? std::clamp(fade_ / fadeDuration_, 0.f, 1.f) : 1.f;
    if (w < 1.f && previous_.state && previous_.state->clip) {
        const AnimationClip& clip = *previous_.state->clip;
        const float t = clip.WrapTime(previous_.time);
        for (const AnimationClip::Track& track : clip.tracks()) {
            glm::vec4 v;
            if (targets_.Resolve(root, track, track.Evaluate(t), v)) from[{track.path, track.property}] = v;
        }
    }
    if (current_.state && current_.state->clip) {
        const AnimationClip& clip = *current_.state->clip;
        const float t = clip.WrapTime(current_.time);
        for (const AnimationClip::Track& track : clip.tracks()) {
            glm::vec4 v;
            if (!targets_.Resolve(root, track, track.Evaluate(t), v)) continue;
            const auto key = std::make_pair(track.path, track.property);
            if (auto it = from.find(key); it != from.end()) {
                v = AnimationTargets::Mix(track.property, it->second, v, w);
                // What remains in the map after this loop is what only the previous clip moves,
                // which the last loop relies on.
                from.erase(it);
            }
            targets_.Write(root, track, v);
        }
    }
    // What only the previous clip moved returns to rest over the fade.
    if (w < 1.f && previous_.state && previous_.state->clip)
        for (const AnimationClip::Track& track : previous_.state->clip->tracks()) {
            auto it = from.find({track.path, track.property});
            glm::vec4 rest;
            if (it == from.end() || !targets_.Rest(root, track, rest)) continue;
            // With the old clip holding 8, a rest value of 0 and a weight of 0.25, this writes 6.
            targets_.Write(root, track, AnimationTargets::Mix(track.property, it->second, rest, w));
        }
}

void Animator::LateUpdate() {
    if (!controller_) return;
    // Runs before the clocks advance, so a state entered now still moves by this frame's time.
    TakeTransitions();
    const float dt = (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_;
    if (current_.state) current_.time += dt * StateSpeed(*current_.state);
    if (fadeDuration_ > 0.f) {
        if (previous_.state) previous_.time += dt * StateSpeed(*previous_.state);
        // The fade follows the animator's speed but not the states' own speeds. With steps of 0.04
        // and a duration of 0.1 it ends on the third frame, at 0.12.
        fade_ += dt;
        // Zeroing both makes the sample below use only the current clip and ends the reported
        // transition.
        if (fade_ >= fadeDuration_) fadeDuration_ = fade_ = 0.f;
    }
    Sample();
}

}  // namespace engine
