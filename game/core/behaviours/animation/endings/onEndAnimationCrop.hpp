#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// Counts the ends of its state.
class onEndAnimationCrop : public AnimatorStateHook {
public:
    int count = 0;

    void onStateExit(engine::Animator& /*animator*/) override { ++count; }
};

} // namespace paw
