#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// At the end of the blowing-up the balloon is let go and its animation switched off.
class onEndBaloon : public AnimatorStateHook {
public:
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
