/*
 * Fires "hit" on the scenery and hides the collider object in the same call, leaving the zone
 * active.
 */
#include "game/vehicle/scenery/disableWithAnimation.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableWithAnimation::onVehicleEnter() {
    objectSwitch::fireOn(DisableThis, "hit");
    objectSwitch::hide(DisableColiderForEnable);
}

} // namespace paw
