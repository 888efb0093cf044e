#pragma once

#include "engine/animation/AnimationClip.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {

class Animator;

// A state machine built in code and shared by every animator that plays it (scenes and prefabs
// reuse one through a shared_ptr). It is immutable once built: per-object data lives in the Animator.
class AnimatorController {
public:
    class Builder;

    using StateHook = std::function<void(Animator&, const std::string& state)>;

    struct Parameter {
        enum class Kind { Trigger, Bool, Int, Float };
        std::string name;
        Kind kind;
        bool flag = false; // trigger and bool
        int integer = 0;
        float number = 0;
    };

    struct Condition {
        enum class Test { TriggerSet, IsTrue, IsFalse, Greater, Less, Equals };
        size_t parameter;
        Test test;
        float threshold = 0;
        bool holds(const Parameter& value) const;
    };

    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        // Fires only once the state's normalised time reaches it (together with the conditions).
        std::optional<float> exitTime;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<StateHook> onEnter;
        std::vector<StateHook> onExit;
        std::vector<StateHook> onUpdate;
    };

    const std::vector<State>& states() const { return states_; }
    const State& state(size_t index) const { return states_[index]; }
    std::optional<size_t> findState(std::string_view name) const;
    size_t defaultState() const { return defaultState_; }
    // Checked before the current state's own transitions.
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    // Parameters with their default values.
    const std::vector<Parameter>& parameters() const { return parameters_; }
    std::optional<size_t> findParameter(std::string_view name) const;
    std::optional<float> clipLength(std::string_view clipName) const;

private:
    AnimatorController() = default;

    std::vector<State> states_;
    size_t defaultState_ = 0;
    std::vector<Transition> anyState_;
    std::vector<Parameter> parameters_;
};

} // namespace paw::engine
