/*
 * Builds the lists of parameters, states and transitions and looks entries up by name with a
 * linear search, where the first match wins. Transitions refer to states by name, so they may be
 * added before their states.
 */
#include "engine/ui/AnimatorController.h"

namespace engine {

// Adding a known name again updates that parameter in place, so names stay unique.
void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.type = type;
            p.defaultValue = defaultValue;
            return;
        }
    parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorController::State& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Has to come before the name is moved into the state below.
    if (default_.empty()) default_ = name;
    State s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    // The reference points into the vector, so finish setting up this state before adding the next
    // one.
    return states_.back();
}

AnimatorController::Transition& AnimatorController::AddTransition(std::string from, std::string to,
                                                                  std::vector<Condition> conditions, float duration) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = duration;
    transitions_.push_back(std::move(t));
    // As with states, the reference lasts only until another transition is added.
    return transitions_.back();
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
