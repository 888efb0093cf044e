/*
 * Shows the object from onEnable, so it acts again at each enable and not just the first.
 */
#include "game/core/behaviours/objects/switches/onAwakeEnableObject.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onAwakeEnableObject::onEnable() {
    objectSwitch::show(enableOnAwakeObject);
}

} // namespace paw
