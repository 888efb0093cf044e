/*
 * Shows activateThisObject each time this component is enabled.
 */
#include "game/core/activateObjectOnEnable.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void activateObjectOnEnable::onEnable() {
    objectSwitch::show(activateThisObject);
}

} // namespace paw
