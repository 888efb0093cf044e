/*
 * Drives a wheel motor at random speeds from a self-renewing timer and, separately, moves the pole
 * while the toy is held. The press position stored by onTouchDown is the reference for that
 * movement, so it must be recorded before fixedUpdate uses it.
 */
#include "game/pet/toys/paperMillToy.hpp"

#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void paperMillToy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("wheely", wheely);
    needs.need("transy", transy);
    needs.need("moveRigidy", moveRigidy);
}

void paperMillToy::onEnable() {
    toyDrag::ignorePet(colliderBox.get(), headBodyTouchS.get());
    invoke("addForceDelay", firstSpinDelay, [this] { addForceDelay(); });
    transy->setLocalPosition({0, 0, 0});
}

void paperMillToy::addForceDelay() {
    // The motor is read, changed and written back so that its other settings survive.
    engine::JointMotor2D motor = wheely->motor();
    // With addForce 10 and a draw of 7 the speed is 70; it holds until the next draw.
    motor.motorSpeed = addForce * static_cast<float>(engine::Random::range(6, 8));
    wheely->setMotor(motor);
    invoke("addForceDelay", static_cast<float>(engine::Random::range(5, 10)), [this] { addForceDelay(); });
}

void paperMillToy::onTouchDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
    // Taken afresh on each press, so the doubling starts from zero offset and the pole does not
    // jump.
    yMoveOnDown = toyDrag::pointerWorld(cam.get());
}

void paperMillToy::onTouchUp() {
    isBeingHeld = false;
}

// The pole goes twice as far up or down as the finger from where it pressed.
void paperMillToy::fixedUpdate() {
    if (!isBeingHeld) return;
    const engine::Vector2 p = toyDrag::pointerWorld(cam.get());
    const float dt = engine::Time::deltaTime();
    // Leaving dt aside, a press at y = 2 and a finger now at y = 5 give 5 + 3 = 8, which is 6
    // above the press. Sideways the pole follows the finger one to one.
    mousePos = {p.x + dt, p.y + (p.y - yMoveOnDown.y) + dt};
    toyDrag::moveBody(*moveRigidy, mousePos);
}

} // namespace paw
