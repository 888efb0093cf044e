/*
 * Fires the configured animator trigger when this component is disabled.
 */
#include "game/core/onDisableSetTriggerAnim.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void onDisableSetTriggerAnim::onDisable() {
    objectSwitch::fire(animator, triggerString);
}

} // namespace paw
