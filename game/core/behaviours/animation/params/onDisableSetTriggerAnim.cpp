#include "game/core/behaviours/animation/params/onDisableSetTriggerAnim.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onDisableSetTriggerAnim::onDisable() {
    objectSwitch::fire(animator, triggerString);
}

} // namespace paw
