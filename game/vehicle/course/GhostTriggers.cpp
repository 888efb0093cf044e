/*
 * Keeps the balls inactive from the start until a collider tagged DropBalls enters this trigger.
 */
#include "game/vehicle/course/GhostTriggers.hpp"

#include "engine/physics/Collider2D.hpp"

namespace paw {

void GhostTriggers::start() {
    if (balls) balls->setActive(false);
}

void GhostTriggers::onTriggerEnter2D(engine::Collider2D& other) {
    if (balls && other.gameObject().compareTag("DropBalls")) balls->setActive(true);
}

} // namespace paw
