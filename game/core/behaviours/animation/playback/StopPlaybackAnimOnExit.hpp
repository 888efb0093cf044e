#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string_view>

namespace paw {

// At the end of its state the animation stops for good: its bool, box collider and state machine go off.
class StopPlaybackAnimOnExit : public AnimatorStateHook {
public:
    static constexpr std::string_view doBool = "Do";

    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
