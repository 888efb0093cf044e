#include "game/core/behaviours/animation/params/setTriggerOnEnter.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void setTriggerOnEnter::onStateEnter(engine::Animator& animator) {
    for (const std::string& trigger : triggerString)
        animator.resetTrigger(trigger);
}

} // namespace paw
