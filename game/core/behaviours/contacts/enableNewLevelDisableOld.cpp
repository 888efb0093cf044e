#include "game/core/behaviours/contacts/enableNewLevelDisableOld.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void enableNewLevelDisableOld::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(contactTags::Player)) return;
    objectSwitch::hide(disableThis);
    objectSwitch::show(enableThis);
    gameObject().setActive(false);
}

} // namespace paw
