/*
 * Tests a condition against a parameter's value and finds states, parameters and clip lengths by
 * scanning in order, so the first match wins and no match gives nullopt.
 */
#include "engine/animation/AnimatorController.hpp"

namespace paw::engine {

bool AnimatorController::Condition::holds(const Parameter& value) const {
    // Ints are compared as floats, so neighbours beyond 2^24 can merge: 16777217 passes Equals
    // with a threshold of 16777216.
    const float v = value.kind == Parameter::Kind::Int ? static_cast<float>(value.integer) : value.number;
    switch (test) {
    case Test::TriggerSet:
    case Test::IsTrue:
        return value.flag;
    case Test::IsFalse:
        return !value.flag;
    case Test::Greater:
        return v > threshold;
    case Test::Less:
        return v < threshold;
    case Test::Equals:
        return v == threshold;
    }
    return false;
}

std::optional<size_t> AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return i;
    return std::nullopt;
}

std::optional<float> AnimatorController::clipLength(std::string_view clipName) const {
    // Matches the clip's own name, which can differ from the state's when a ready-made clip was
    // passed in.
    for (const State& s : states_)
        if (s.clip.name() == clipName) return s.clip.length();
    return std::nullopt;
}

} // namespace paw::engine
