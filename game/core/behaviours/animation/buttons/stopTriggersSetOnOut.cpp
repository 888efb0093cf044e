/*
 * Raises the stopClicks flag on entry and lowers it on exit, so the state needs both calls
 * attached.
 */
#include "game/core/behaviours/animation/buttons/stopTriggersSetOnOut.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void stopTriggersSetOnOut::onStateEnter(engine::Animator& animator) {
    animator.setBool(stopClicks, true);
}

void stopTriggersSetOnOut::onStateExit(engine::Animator& animator) {
    animator.setBool(stopClicks, false);
}

} // namespace paw
