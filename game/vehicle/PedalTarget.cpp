/*
 * Finds the drive the pedals work: the active vehicle's number picks one of five objects and its
 * level one of that object's children.
 */
#include "game/vehicle/PedalTarget.hpp"

#include "engine/objects/Transform.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

#include <algorithm>

namespace paw {

int variantForLevel(int level) {
    return std::clamp(level, 1, 4) - 1;
}

Player_Wheel_Motor_V2* activeDrive(const VehicleObjects& vehicles, DefaultVehicleValues& values) {
    const int vehicle = values.getActiveVehicleInt();
    // Vehicle numbers count from 1, and one outside 1 to 5 falls back to the first: 0 and 6 both
    // give index 0.
    const bool listed = vehicle >= 1 && vehicle <= static_cast<int>(vehicles.size());
    engine::GameObject* object = vehicles[listed ? vehicle - 1 : 0].get();
    if (!object) return nullptr;
    engine::Transform* variant =
        object->transform().getChild(static_cast<size_t>(variantForLevel(values.VehicleLevel())));
    return variant ? variant->gameObject().getComponentInChildren<Player_Wheel_Motor_V2>(true) : nullptr;
}

} // namespace paw
