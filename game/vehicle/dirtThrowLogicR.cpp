/*
 * Does for the R flags what dirtThrowLogic does for its own: the touched object's tag goes to
 * noteWheelContact, with true on contact and false on parting.
 */
#include "game/vehicle/dirtThrowLogicR.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/vehicle/WheelContact.hpp"

namespace paw {

void dirtThrowLogicR::onCollisionEnter2D(const engine::Collision2D& collision) {
    noteWheelContact(collision.gameObject.tag(), true, isOnActualFloorR, onBridgeR);
}

void dirtThrowLogicR::onCollisionExit2D(const engine::Collision2D& collision) {
    noteWheelContact(collision.gameObject.tag(), false, isOnActualFloorR, onBridgeR);
}

} // namespace paw
