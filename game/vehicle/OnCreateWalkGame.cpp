/*
 * Publishes the course length, shows the active vehicle and marks a daily bonus as done. In a test
 * the vehicles stay as the scene has them.
 */
#include "game/vehicle/OnCreateWalkGame.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"

namespace paw {

void OnCreateWalkGame::start() {
    levelLengthGet = levelLength;
    DefaultVehicleValues* values = DefaultVehicleValues::Instance();
    isTest = values && values->VehicleLevelTest;
    if (!isTest) {
        for (auto& vehicle : Vehicle)
            if (vehicle) vehicle->setActive(false);
        BetweenScenesSave* carried = BetweenScenesSave::Instance();
        activeVehicleInt = carried ? carried->getActiveVehicle() : 0;
        // With no vehicle chosen, the first one is shown.
        if (activeVehicleInt == 0) activeVehicleInt = 1;
        // Number 3 shows Vehicle[2]; a number outside 1 to 5 leaves them all hidden.
        if (activeVehicleInt >= 1 && activeVehicleInt <= kVehicles)
            if (auto& vehicle = Vehicle[static_cast<size_t>(activeVehicleInt - 1)]) vehicle->setActive(true);
    }
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kLevelsDailyBonus);
}

} // namespace paw
