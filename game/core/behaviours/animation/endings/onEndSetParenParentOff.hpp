#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// At the end of its state the parent of the animated object's parent is hidden.
class onEndSetParenParentOff : public AnimatorStateHook {
public:
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
