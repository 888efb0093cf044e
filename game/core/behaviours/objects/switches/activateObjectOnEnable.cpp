/*
 * Switches another object on at each enable; nothing here switches it off again.
 */
#include "game/core/behaviours/objects/switches/activateObjectOnEnable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void activateObjectOnEnable::onEnable() {
    objectSwitch::show(activateThisObject);
}

} // namespace paw
