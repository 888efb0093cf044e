/*
 * Shows both objects only when enableObjectCall runs; enabling this component does not trigger it.
 */
#include "game/core/behaviours/objects/switches/onEnableDisableEnable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onEnableDisableEnable::enableObjectCall() {
    objectSwitch::show(backy);
    objectSwitch::show(enableThis);
}

} // namespace paw
