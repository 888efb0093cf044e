#pragma once

#include "engine/animation/AnimatorController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace paw::engine {

// Declares a controller the way a scene reads it:
//
//   auto overlay = AnimatorController::Builder()
//       .state("in", 0.5f).state("idle", 1, true).state("out", 0.5f).deactivateAtEnd()
//       .transition("in", "idle").atEnd()
//       .transitionFromAny("out").onTrigger("out")
//       .build();
//
// State settings apply to the state added last, conditions to the transition added last. Mistakes
// (unknown names, a condition of the wrong kind) are logged and the offending part left out.
// A builder makes one controller.
class AnimatorController::Builder {
public:
    // The first state is the default one unless defaultState names another.
    Builder& state(std::string name, float length, bool loop = false);
    Builder& state(std::string name, AnimationClip clip);
    Builder& defaultState(std::string name);
    Builder& speed(float multiplier);
    // The end of the state deactivates the animator's object (the loading overlay's "out").
    Builder& deactivateAtEnd();
    Builder& onEnter(StateHook hook);
    Builder& onExit(StateHook hook);
    Builder& onUpdate(StateHook hook);

    // A trigger named in onTrigger is declared by that use; the other kinds need their default.
    Builder& trigger(std::string name);
    Builder& boolParameter(std::string name, bool value = false);
    Builder& intParameter(std::string name, int value = 0);
    Builder& floatParameter(std::string name, float value = 0);

    // Any-state transitions never re-enter the state they lead to, so a repeated trigger
    // cannot restart it.
    Builder& transition(std::string from, std::string to);
    Builder& transitionFromAny(std::string to);
    Builder& onTrigger(std::string parameter);
    Builder& when(std::string parameter, bool value);
    Builder& whenGreater(std::string parameter, float threshold);
    Builder& whenLess(std::string parameter, float threshold);
    Builder& whenEquals(std::string parameter, float threshold);
    Builder& exitTime(float normalizedTime);
    Builder& atEnd() { return exitTime(1); }

    std::shared_ptr<const AnimatorController> build();

private:
    struct PendingCondition {
        std::string parameter;
        Condition::Test test;
        float threshold;
    };
    struct PendingTransition {
        std::optional<std::string> from; // none: any state
        std::string to;
        std::vector<PendingCondition> conditions;
        std::optional<float> exitTime;
    };

    State* lastState(const char* operation);
    PendingTransition* lastTransition(const char* operation);
    Builder& addParameter(Parameter p);
    Builder& addCondition(const char* operation, std::string parameter, Condition::Test test,
                          float threshold);
    void declareTriggers();
    std::optional<Transition> resolve(const AnimatorController& c, const PendingTransition& t) const;

    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<PendingTransition> transitions_;
    std::optional<std::string> defaultState_;
};

} // namespace paw::engine
