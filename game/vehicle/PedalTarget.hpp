#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class DefaultVehicleValues;
class Player_Wheel_Motor_V2;

using VehicleObjects = std::array<engine::Ref<engine::GameObject>, 5>;

// The variant child for a vehicle level: one each for levels 1, 2 and 3, the last above.
int variantForLevel(int level);
// The drive of the active vehicle's variant, which the pedals work.
Player_Wheel_Motor_V2* activeDrive(const VehicleObjects& vehicles, DefaultVehicleValues& values);

} // namespace paw
