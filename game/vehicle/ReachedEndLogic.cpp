/*
 * Ends the run when an object tagged Player first enters: hasRechedEnd is set before the drive is
 * told, so a second collider of the vehicle changes nothing.
 */
#include "game/vehicle/ReachedEndLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/EndLogic.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

// TODO(vehicle): not built yet
void ReachedEndLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (EndLogic::hasRechedEnd || !other.gameObject().compareTag("Player")) return;
    EndLogic::hasRechedEnd = true;
    if (auto* drive = other.gameObject().getComponent<Player_Wheel_Motor_V2>()) drive->callOnEndWinReached();
}

} // namespace paw
