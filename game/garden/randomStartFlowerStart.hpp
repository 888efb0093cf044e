#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// The flower's idle state: "main" on while in it, at a random speed from 0.3 to 1.
class randomStartFlowerStart : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
