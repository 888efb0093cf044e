#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

#include <string_view>

namespace paw {

// Holds the clicks back exactly while its state runs.
class stopTriggersSetOnOut : public AnimatorStateHook {
public:
    static constexpr std::string_view stopClicks = "stopClicks";

    void onStateEnter(engine::Animator& animator) override;
    void onStateExit(engine::Animator& animator) override;
};

} // namespace paw
