#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// When its state starts the animated object's button takes clicks again.
class ButtonEnable : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
