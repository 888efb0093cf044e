/*
 * Switches, triggers and plays for the bathroom's games, with a null check before each step so
 * that an absent scene piece, component or effects object makes the call do nothing.
 */
#include "game/care/bathroom/careParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw::careParts {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void trigger(engine::GameObject* object, std::string_view name) {
    if (!object) return;
    if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger(name);
}

// The object comes as a reference, so the caller checks it first; only the collider may be absent.
void setBox(engine::GameObject& object, bool on) {
    if (auto* box = object.getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void playSfx(std::string_view clip) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(clip, 1);
}

} // namespace paw::careParts
