/*
 * Hides both referenced objects, then deactivates the zone itself, so it has to come last.
 */
#include "game/vehicle/scenery/DisableAfter.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void DisableAfter::onVehicleEnter() {
    objectSwitch::hide(DisableThis);
    objectSwitch::hide(DisableColiderForEnable);
    gameObject().setActive(false);
}

} // namespace paw
