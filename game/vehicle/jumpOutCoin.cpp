/*
 * Activates enableCoin when a collider tagged Player enters, and never switches it off again.
 */
#include "game/vehicle/jumpOutCoin.hpp"

#include "engine/physics/Collider2D.hpp"

namespace paw {

void jumpOutCoin::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag("Player") && enableCoin) enableCoin->setActive(true);
}

} // namespace paw
