/*
 * Lowers the per-game FuelAmount with a named repeating call. StopCountFuelVoid() cancels by that
 * name, so the two strings must stay the same.
 */
#include "game/vehicle/earlier/countFuel.hpp"

#include "engine/ui/Text.hpp"

#include <string>

namespace paw {

void countFuel::start() {
    currentTime = startingTime;
}

void countFuel::countFuelVoid() {
    invokeRepeating("countFuel", 1, 1, [this] {
        --FuelAmount;
        if (fuelText) fuelText->setText("Fuel=" + std::to_string(static_cast<int>(FuelAmount)));
    });
}

void countFuel::StopCountFuelVoid() {
    cancelInvoke("countFuel");
}

} // namespace paw
