#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string_view>

namespace paw {

// At the end of its state neither direction is asked for any more.
class ChangeDirection : public AnimatorStateHook {
public:
    static constexpr std::string_view goLeft = "GoLeftB";
    static constexpr std::string_view goRight = "GoRightB";

    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
