/*
 * Resets each listed trigger on the animator; the state name is ignored, so any state can use it.
 */
#include "game/core/behaviours/animation/buttons/resetState.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void resetState::operator()(engine::Animator& animator, const std::string& /*state*/) const {
    for (std::string_view trigger : triggers)
        animator.resetTrigger(trigger);
}

} // namespace paw
