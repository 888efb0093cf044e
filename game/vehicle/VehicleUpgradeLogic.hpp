#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The lobby's upgrade panel, about the active vehicle.
class VehicleUpgradeLogic : public engine::Component {
public:
    static int returnVehicleMaxLevel(int vehicle);
};

} // namespace paw
