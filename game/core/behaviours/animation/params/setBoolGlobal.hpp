#pragma once

#include "game/core/behaviours/animation/params/BoolListHook.hpp"

namespace paw {

// At the end of its state the listed bools take the set value.
class setBoolGlobal : public BoolListHook {
public:
    void onStateExit(engine::Animator& animator) override { apply(animator); }
};

} // namespace paw
