/*
 * Passes a Player contact on to rockHit, without asking it to stop the rock's body.
 */
#include "game/vehicle/course/rockStatic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/course/RockHit.hpp"

namespace paw {

void rockStatic::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag("Player")) rockHit(*this, RockFx, false);
}

} // namespace paw
