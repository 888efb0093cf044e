/*
 * Passes its own disabling on to a second object, if one is set.
 */
#include "game/core/behaviours/objects/disableOnDisable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableOnDisable::onDisable() {
    objectSwitch::hide(disableThisObject);
}

} // namespace paw
