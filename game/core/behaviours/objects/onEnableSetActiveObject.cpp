/*
 * Activates another object on each enable; an unset reference does nothing.
 */
#include "game/core/behaviours/objects/onEnableSetActiveObject.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onEnableSetActiveObject::onEnable() {
    objectSwitch::show(enableThis);
}

} // namespace paw
