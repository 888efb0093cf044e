#include "game/core/behaviours/contacts/EnableMatchy.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void EnableMatchy::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(contactTags::poop)) objectSwitch::show(enableThis);
}

} // namespace paw
