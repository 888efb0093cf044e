/*
 * Sets the stored trigger on enabling, or does nothing without an animator.
 */
#include "game/guide/talkers/ZaruAnimationHooks.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void zaruTriggerOnEnable::onEnable() {
    if (getZaruAnim) getZaruAnim->setTrigger(trigger_);
}

} // namespace paw
