#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string_view>

namespace paw {

// At the end of its state the state machine counts as closed.
class setBool : public AnimatorStateHook {
public:
    static constexpr std::string_view open = "open";

    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
