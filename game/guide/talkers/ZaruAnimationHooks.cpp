#include "game/guide/talkers/ZaruAnimationHooks.hpp"

#include "engine/Animator.hpp"

namespace paw {

void zaruTriggerOnEnable::onEnable() {
    if (getZaruAnim) getZaruAnim->setTrigger(trigger_);
}

} // namespace paw
