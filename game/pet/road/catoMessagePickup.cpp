/*
 * Switches on the linked window at the first trigger contact with an object tagged as the player;
 * onceDo blocks later contacts, even if no window was linked.
 */
#include "game/pet/road/catoMessagePickup.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

void catoMessagePickup::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != playerTag || onceDo) return;
    onceDo = true;
    if (enableThis) enableThis->setActive(true);
}

} // namespace paw
