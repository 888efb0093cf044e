/*
 * Turns the horizontal axis into a motor speed; the motor is read, changed and written back, so
 * its other settings survive.
 */
#include "game/vehicle/earlier/PlayerWheelMotor.hpp"

#include "engine/physics/WheelJoint2D.hpp"

namespace paw {

void PlayerWheelMotor::drive(float horizontal, float) {
    auto* joint = getComponent<engine::WheelJoint2D>();
    if (!joint) return;
    engine::JointMotor2D motor = joint->motor();
    motor.motorSpeed = horizontal * Acceleration;
    joint->setMotor(motor);
}

} // namespace paw
