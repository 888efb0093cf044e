/*
 * Enables the wall's animator or fires its "out" trigger, doing nothing without one.
 */
#include "game/core/layout/screen/moveBottomiOS.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void moveBottomiOS::callToMoveShit() {
    if (engine::Animator* a = animator()) a->setEnabled(true);
}

void moveBottomiOS::callToNeutraliOS() {
    if (engine::Animator* a = animator()) a->setTrigger("out");
}

engine::Animator* moveBottomiOS::animator() {
    // The lookup is cached on success and tried again while none was found.
    if (!animator_) animator_ = getComponent<engine::Animator>();
    return animator_.get();
}

} // namespace paw
