#include "game/core/behaviours/contacts/EnableBeforeBridge.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void EnableBeforeBridge::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(contactTags::Player)) return;
    objectSwitch::show(enableThis);
    objectSwitch::show(enableThisBridge);
}

} // namespace paw
