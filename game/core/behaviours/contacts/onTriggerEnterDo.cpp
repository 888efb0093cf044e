#include "game/core/behaviours/contacts/onTriggerEnterDo.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void onTriggerEnterDo::onTriggerEnter2D(engine::Collider2D& other) {
    spdlog::debug("onTriggerEnterDo.onTriggerEnter2D: contact with tag '{}'", other.gameObject().tag());
    if (!other.gameObject().compareTag(contactTags::poop)) return;
    objectSwitch::hide(disableObject);
    objectSwitch::show(enableObject);
}

} // namespace paw
