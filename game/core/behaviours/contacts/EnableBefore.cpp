#include "game/core/behaviours/contacts/EnableBefore.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void EnableBefore::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(contactTags::Player)) objectSwitch::show(enableThis);
}

} // namespace paw
