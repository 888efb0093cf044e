/*
 * Looks up how far each vehicle can be upgraded.
 */
#include "game/vehicle/VehicleUpgradeLogic.hpp"

#include <array>

namespace paw {

namespace {
constexpr std::array<int, 5> kMaxLevels{4, 4, 5, 10, 10};
constexpr int kOtherMaxLevel = 6;
} // namespace

// Vehicles count from 1: vehicle 3 reads index 2 and gives 5, while 0 or 6 gives kOtherMaxLevel.
int VehicleUpgradeLogic::returnVehicleMaxLevel(int vehicle) {
    return vehicle >= 1 && vehicle <= static_cast<int>(kMaxLevels.size()) ? kMaxLevels[vehicle - 1]
                                                                          : kOtherMaxLevel;
}

} // namespace paw
