/*
 * On entry activates the clearing zone first, then the butterflies, each only if set.
 */
#include "game/vehicle/scenery/startButterflies.hpp"

namespace paw {

void startButterflies::onVehicleEnter() {
    if (enableDisableListener) enableDisableListener->setActive(true);
    if (enableThis) enableThis->setActive(true);
}

} // namespace paw
