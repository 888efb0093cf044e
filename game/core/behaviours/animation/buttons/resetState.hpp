#pragma once

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

// A hook for an animator state (AnimatorController::Builder::onEnter): entering the state clears
// the button triggers, so presses made during the animation do not play it again.
class resetState {
public:
    static constexpr std::array<std::string_view, 3> triggers{"click", "in", "normalclick"};

    void operator()(engine::Animator& animator, const std::string& state) const;
};

} // namespace paw
