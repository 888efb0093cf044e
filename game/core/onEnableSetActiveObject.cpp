/*
 * Shows the linked object whenever this component is enabled.
 */
#include "game/core/onEnableSetActiveObject.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void onEnableSetActiveObject::onEnable() {
    objectSwitch::show(enableThis);
}

} // namespace paw
