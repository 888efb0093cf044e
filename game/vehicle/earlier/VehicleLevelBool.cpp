/*
 * Tests the thresholds from the highest down, so the first match decides.
 */
#include "game/vehicle/earlier/VehicleLevelBool.hpp"

namespace paw {

int VehicleLevelBool::VehicleLevel(int level) {
    if (level >= 8) return 4;
    if (level >= 4) return 3;
    if (level >= 2) return 2;
    return 1;
}

} // namespace paw
