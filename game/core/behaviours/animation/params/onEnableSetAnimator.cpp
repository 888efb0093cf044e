#include "game/core/behaviours/animation/params/onEnableSetAnimator.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onEnableSetAnimator::onEnable() {
    cancelInvoke("setAnimatorTrigger");
    invoke("setAnimatorTrigger", delay, [this] { setAnimatorTrigger(); });
}

void onEnableSetAnimator::setAnimatorTrigger() {
    objectSwitch::fire(animator, triggerSet);
}

} // namespace paw
