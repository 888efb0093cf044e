#include "game/guide/talkers/animationScriptZaru.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/PointerEvent.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw {

void animationScriptZaru::fire(std::string_view trigger) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void animationScriptZaru::onPointerDown(const engine::PointerEvent&) {
    // The press reached this figure's collider; only Zaru's own collider hides it.
    if (gameObject().tag() == zaruTag) gameObject().setActive(false);
}

void moveZaruAway::onClickMoveZaruIfActive() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->moveZaruAwayIfActive();
}

} // namespace paw
