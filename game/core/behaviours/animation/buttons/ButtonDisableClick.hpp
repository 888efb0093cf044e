#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// When its state starts the animated object's button stops taking clicks.
class ButtonDisableClick : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
