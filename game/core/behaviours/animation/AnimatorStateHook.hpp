#pragma once

#include "engine/animation/AnimatorControllerBuilder.hpp"

#include <memory>
#include <string>
#include <utility>

namespace paw::engine {
class Animator;
}

namespace paw {

// A behaviour on one state of a state machine: the machine calls it when that state starts and
// when it ends, with itself and through it the animated object. A hook lives as long as its
// controller.
class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    virtual void onStateEnter(engine::Animator&) {}
    virtual void onStateExit(engine::Animator&) {}
};

// Attaches a hook to the state the builder added last and hands it back for its settings.
template <class Hook, class... Args>
std::shared_ptr<Hook> attachStateHook(engine::AnimatorController::Builder& builder, Args&&... args) {
    auto hook = std::make_shared<Hook>(std::forward<Args>(args)...);
    builder.onEnter([hook](engine::Animator& a, const std::string&) { hook->onStateEnter(a); });
    builder.onExit([hook](engine::Animator& a, const std::string&) { hook->onStateExit(a); });
    return hook;
}

} // namespace paw
