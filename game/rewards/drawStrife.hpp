#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// When its state starts a line of the daily checklist is struck out.
class drawStrife : public AnimatorStateHook {
public:
    int number = 0; // set on the state: the line

    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
