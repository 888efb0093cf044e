#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// A one-shot animation: at the end of its state the animated object is hidden and removed.
class onEndAnimation : public AnimatorStateHook {
public:
    int count = 0;

    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
