/*
 * Remembers the spawn inside the zone: entering fills the references, and leaving clears only
 * hasCrate, so the getters can still return the last spawn. Ask hasCrateGet first to know whether
 * it is held.
 */
#include "game/minigames/crane/sendHoldCrate.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/minigames/crane/CraneTags.hpp"
#include "game/minigames/crane/crateFab.hpp"

namespace paw {

void sendHoldCrate::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    // Goes through hasCrateGet, not the bare flag, so a destroyed crate that never sent an exit
    // does not block the next one.
    if (hasCrateGet() || o.tag() != craneTags::pickUp) return;
    hasCrate = true;
    currentObjectHoldName = o.name();
    crateRigidbody = other.attachedRigidbody();
    crateFabsS = o.getComponent<crateFab>();
}

void sendHoldCrate::onTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (o.tag() == craneTags::pickUp && o.name() == currentObjectHoldName) hasCrate = false;
}

engine::GameObject* sendHoldCrate::crateObjectGet() const {
    return crateFabsS ? &crateFabsS->gameObject() : nullptr;
}

} // namespace paw
