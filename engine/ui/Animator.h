#pragma once
// Runs an AnimatorController on its object: holds the parameter values, picks
// the state by the transitions after each frame's updates, and plays the
// state's clip on the object and its named children (bones), cross-fading
// over a transition's duration. Triggers stay set until a transition uses
// them. Reading a parameter the controller lacks gives 0 / false; setting one
// stores it and warns once. Disabling the component freezes the pose (a
// ragdoll takes over).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/ui/AnimationTargets.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    // Resets the parameters to their defaults and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    bool useUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool v) { unscaled_ = v; }

    // The state playing (the destination during a transition); "" with no controller.
    const std::string& currentState() const { return current_.name; }
    bool IsInState(std::string_view name) const { return current_.name == name; }
    bool IsInTransition() const { return fadeDuration_ > 0.f; }
    // Seconds played of the current state's clip, as a fraction of its length.
    float normalizedTime() const;
    // Jumps to a state at once, without a transition. False for an unknown state.
    bool Play(std::string_view state);

    void LateUpdate() override;

private:
    struct Playing {
        std::string name;
        const AnimatorController::State* state = nullptr;
        float time = 0.f;
    };
    float Value(std::string_view name) const;
    void Store(std::string_view name, float value);
    bool Holds(const AnimatorController::Condition& c) const;
    void TakeTransitions();
    void Enter(const AnimatorController::State& state, float fade);
    float StateSpeed(const AnimatorController::State& state) const;
    void Sample();

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, float> values_;
    std::unordered_set<std::string> warned_;
    Playing current_, previous_;
    float fade_ = 0.f, fadeDuration_ = 0.f;
    float speed_ = 1.f;
    bool unscaled_ = false;
    AnimationTargets targets_;
};

}  // namespace engine
