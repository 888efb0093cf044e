/*
 * Hides the bridge, then leaves the rest, including switching the zone off, to DisableAfter.
 */
#include "game/vehicle/scenery/DisableAfterBridge.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void DisableAfterBridge::onVehicleEnter() {
    objectSwitch::hide(DisableThisBridge);
    DisableAfter::onVehicleEnter();
}

} // namespace paw
