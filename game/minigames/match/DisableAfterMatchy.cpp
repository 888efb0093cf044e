/*
 * Switches the referenced object off when a collider tagged "poop" enters, ignoring other
 * colliders.
 */
#include "game/minigames/match/DisableAfterMatchy.hpp"

#include "engine/physics/Collider2D.hpp"

namespace paw {

void DisableAfterMatchy::onTriggerEnter2D(engine::Collider2D& other) {
    if (disableThis && other.gameObject().compareTag("poop")) disableThis->setActive(false);
}

} // namespace paw
