/*
 * Switches on the linked camera animator and two objects when a Player collider enters.
 */
#include "game/vehicle/course/megaRockL.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"

namespace paw {

void megaRockL::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (camAnimator) camAnimator->setEnabled(true);
    if (enableDisableListener) enableDisableListener->setActive(true);
    if (enableThis) enableThis->setActive(true);
    // Deactivating the zone keeps it from firing again unless something reactivates it.
    gameObject().setActive(false);
}

} // namespace paw
