#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string>
#include <vector>

namespace paw {

// A hook that sets a list of the state machine's bools to one value.
class BoolListHook : public AnimatorStateHook {
public:
    std::vector<std::string> boolString; // set on the state
    bool setBool = false;                // set on the state

protected:
    void apply(engine::Animator& animator) const;
};

} // namespace paw
