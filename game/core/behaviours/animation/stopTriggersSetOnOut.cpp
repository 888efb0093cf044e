#include "game/core/behaviours/animation/stopTriggersSetOnOut.hpp"

#include "engine/Animator.hpp"

namespace paw {

void stopTriggersSetOnOut::onStateEnter(engine::Animator& animator) {
    animator.setBool(stopClicks, true);
}

void stopTriggersSetOnOut::onStateExit(engine::Animator& animator) {
    animator.setBool(stopClicks, false);
}

} // namespace paw
