#pragma once

namespace paw {

// The level stages of an earlier scheme.
class VehicleLevelBool {
public:
    // 4 from level 8, 3 for 4 to 7, 2 for 2 and 3, 1 below.
    static int VehicleLevel(int level);
};

} // namespace paw
