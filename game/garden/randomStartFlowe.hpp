#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// Flowers sway out of step: each entry of its state plays at a random speed from 2 to 4.
class randomStartFlowe : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
