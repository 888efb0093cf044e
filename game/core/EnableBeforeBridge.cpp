/*
 * Shows two objects when something tagged Player enters the trigger; other colliders are ignored,
 * and nothing here hides them again.
 */
#include "game/core/EnableBeforeBridge.hpp"

#include "engine/Collider2D.hpp"
#include "game/core/ContactTags.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void EnableBeforeBridge::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(contactTags::Player)) return;
    objectSwitch::show(enableThis);
    objectSwitch::show(enableThisBridge);
}

} // namespace paw
