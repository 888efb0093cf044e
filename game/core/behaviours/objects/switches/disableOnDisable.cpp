/*
 * Hides the second object from onDisable; enabling this one does not bring it back.
 */
#include "game/core/behaviours/objects/switches/disableOnDisable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableOnDisable::onDisable() {
    objectSwitch::hide(disableThisObject);
}

} // namespace paw
