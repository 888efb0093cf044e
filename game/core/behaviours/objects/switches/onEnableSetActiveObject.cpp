/*
 * Activates enableThis at each enable, even if something hid it in between.
 */
#include "game/core/behaviours/objects/switches/onEnableSetActiveObject.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onEnableSetActiveObject::onEnable() {
    objectSwitch::show(enableThis);
}

} // namespace paw
