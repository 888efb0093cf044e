/*
 * Copies the drive's class-wide fuel values to the slider on its own object; without a slider
 * nothing is shown.
 */
#include "game/vehicle/FuelGauge.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

void FuelGauge::setFuelTime() {
    auto* slider = getComponent<engine::Slider>();
    if (!slider) return;
    // The maximum is set first, so that the full value fits the range.
    slider->setMaxValue(Player_Wheel_Motor_V2::startingFuelTimePass);
    slider->setValue(Player_Wheel_Motor_V2::startingFuelTimePass);
}

void FuelGauge::lateUpdate() {
    if (auto* slider = getComponent<engine::Slider>())
        slider->setValue(Player_Wheel_Motor_V2::currentFuelTime);
}

// Changes the bar, not the tank: with 12 left and 30 added the slider is handed 42, until
// lateUpdate writes the drive's value again.
void FuelGauge::addFuel(float amount) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("start");
    if (auto* slider = getComponent<engine::Slider>())
        slider->setValue(Player_Wheel_Motor_V2::currentFuelTime + amount);
}

} // namespace paw
