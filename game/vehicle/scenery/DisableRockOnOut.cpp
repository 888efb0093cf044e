/*
 * Shows the dust at the first entry and puts off the removal, so the pile stays while the effect
 * plays.
 */
#include "game/vehicle/scenery/DisableRockOnOut.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void DisableRockOnOut::onVehicleEnter() {
    // The zone stays active during the delay, so a second entry must not schedule the removal
    // again.
    if (onceDoIt) return;
    onceDoIt = true;
    if (RockFx && !RockFx->activeSelf()) {
        objectSwitch::show(RockFx);
        if (multipleRocks)
            for (const auto& more : RockFxMore)
                objectSwitch::show(more);
    }
    invoke("clearRocks", clearAfter, [this] {
        objectSwitch::hide(DisableThis);
        objectSwitch::hide(DisableColiderForEnable);
        gameObject().setActive(false);
    });
}

} // namespace paw
