/*
 * Copies the drive's starting fuel once in start, so a later change to it does not alter this can.
 */
#include "game/vehicle/GasScriptPickup.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

void GasScriptPickup::start() {
    addThisMuchGas = Player_Wheel_Motor_V2::startingFuelTimePass;
}

// The amount is not used up: a second call returns it again.
float GasScriptPickup::returnGasAmount() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("start");
    return addThisMuchGas;
}

} // namespace paw
