/*
 * Sorts the triggers entered by the vehicle body by tag and passes them to the shared pickup
 * functions and the motor script found beside it in awake(). Without that script it ignores every
 * trigger.
 */
#include "game/vehicle/course/extraCarCollisionVehicle.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/course/VehiclePickups.hpp"

namespace paw {

void extraCarCollisionVehicle::awake() {
    scriptPlayer = getComponent<Player_Wheel_Motor_V2>();
}

void extraCarCollisionVehicle::onTriggerEnter2D(engine::Collider2D& other) {
    if (!scriptPlayer) return;
    engine::GameObject& thing = other.gameObject();
    if (thing.compareTag("Gas")) takeFuelCan(thing, *scriptPlayer);
    // The result is not needed, as no sound follows; takeCoin itself prevents a double count with
    // the rider's sensor.
    if (thing.compareTag("coins")) takeCoin(thing, *scriptPlayer);
    if (thing.compareTag("interactable")) knockAway(thing, *this);
    if (thing.compareTag("Floor")) scriptPlayer->onTouchFloorCall();
}

} // namespace paw
