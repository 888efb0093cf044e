/*
 * Shows enableThis when a collider tagged poop enters the trigger; colliders with other tags
 * change nothing.
 */
#include "game/core/EnableMatchy.hpp"

#include "engine/Collider2D.hpp"
#include "game/core/ContactTags.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void EnableMatchy::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(contactTags::poop)) objectSwitch::show(enableThis);
}

} // namespace paw
