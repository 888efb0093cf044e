#pragma once

#include "game/core/behaviours/animation/params/BoolListHook.hpp"

namespace paw {

// When its state starts the listed bools take the set value.
class setBoolOnEnter : public BoolListHook {
public:
    void onStateEnter(engine::Animator& animator) override { apply(animator); }
};

} // namespace paw
