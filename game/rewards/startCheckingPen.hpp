#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// On a pen state: when the stroke ends the pen moves on to the next done line.
class startCheckingPen : public AnimatorStateHook {
public:
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
