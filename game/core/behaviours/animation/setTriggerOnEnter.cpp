#include "game/core/behaviours/animation/setTriggerOnEnter.hpp"

#include "engine/Animator.hpp"

namespace paw {

void setTriggerOnEnter::onStateEnter(engine::Animator& animator) {
    for (const std::string& trigger : triggerString)
        animator.resetTrigger(trigger);
}

} // namespace paw
