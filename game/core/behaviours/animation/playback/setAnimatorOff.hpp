#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// At the end of its state the state machine switches off, frozen on its last frame.
class setAnimatorOff : public AnimatorStateHook {
public:
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
