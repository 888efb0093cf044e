#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// At the end of its state the animated object is hidden.
class onEndSetActiveOff : public AnimatorStateHook {
public:
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
