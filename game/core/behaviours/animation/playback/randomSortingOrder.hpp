#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// When its state starts two sprites of the animated object are drawn in a random order.
class randomSortingOrder : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
