#include "game/core/behaviours/animation/resetState.hpp"

#include "engine/Animator.hpp"

namespace paw {

void resetState::operator()(engine::Animator& animator, const std::string& /*state*/) const {
    for (std::string_view trigger : triggers)
        animator.resetTrigger(trigger);
}

} // namespace paw
