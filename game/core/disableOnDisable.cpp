/*
 * Disabling this component hides disableThisObject too; enabling does not bring it back.
 */
#include "game/core/disableOnDisable.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void disableOnDisable::onDisable() {
    objectSwitch::hide(disableThisObject);
}

} // namespace paw
