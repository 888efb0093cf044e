/*
 * Passes objects tagged "interactable" that enter the trigger to knockLoose, with a fixed knock of
 * 5 along each axis.
 */
#include "game/vehicle/earlier/moveVehicleScript.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/course/VehiclePickups.hpp"

namespace paw {

namespace {
constexpr engine::Vector2 kKnock{5, 5};
} // namespace

void moveVehicleScript::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag("interactable")) knockLoose(other.gameObject(), kKnock);
}

} // namespace paw
