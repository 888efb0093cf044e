/*
 * Shows the linked object each time this component is enabled.
 */
#include "game/core/onAwakeEnableObject.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void onAwakeEnableObject::onEnable() {
    objectSwitch::show(enableOnAwakeObject);
}

} // namespace paw
