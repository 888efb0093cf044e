/*
 * Passes the tag of whatever the wheel touches or leaves to noteWheelContact, with true on contact
 * and false on parting, along with this wheel's own two flags.
 */
#include "game/vehicle/dirtThrowLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/vehicle/WheelContact.hpp"

namespace paw {

void dirtThrowLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    noteWheelContact(collision.gameObject.tag(), true, isOnActualFloor, onBridgeL);
}

void dirtThrowLogic::onCollisionExit2D(const engine::Collision2D& collision) {
    noteWheelContact(collision.gameObject.tag(), false, isOnActualFloor, onBridgeL);
}

} // namespace paw
