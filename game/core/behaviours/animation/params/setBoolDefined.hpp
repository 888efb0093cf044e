#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string_view>

namespace paw {

// Marks the state machine as reset exactly while its state runs.
class setBoolDefined : public AnimatorStateHook {
public:
    static constexpr std::string_view isReseted = "isReseted";

    void onStateEnter(engine::Animator& animator) override;
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
