#pragma once
// The state machine an Animator runs, shared by every object of a kind (all
// enemies of a template): named parameters (float, int, bool, trigger),
// states that each play a clip, and transitions between states taken when
// all their conditions hold (and, if set, once the state has played the given
// fraction of its clip). Transitions from "" leave any state. Build it once,
// then share it as a const pointer.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.f;
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0.f;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds the pose
        float speed = 1.f;
        // A float parameter multiplying the speed; empty for none.
        std::string speedParameter;
    };
    struct Transition {
        std::string from;  // "" for any state
        std::string to;
        std::vector<Condition> conditions;
        float duration = 0.1f;  // seconds of cross-fade
        // Fraction of the source state's clip that must have played.
        std::optional<float> exitTime;
    };

    void AddParameter(std::string name, ParameterType type, float defaultValue = 0.f);
    // The first state added is the default state.
    State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    Transition& AddTransition(std::string from, std::string to, std::vector<Condition> conditions = {},
                              float duration = 0.1f);
    void SetDefaultState(std::string name) { default_ = std::move(name); }

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return default_; }
    const State* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string default_;
};

}  // namespace engine
