#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string>
#include <vector>

namespace paw {

// When its state starts, clears triggers that were fired while it was on its way.
class setTriggerOnEnter : public AnimatorStateHook {
public:
    std::vector<std::string> triggerString; // set on the state

    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
