/*
 * Wraps activation and animator triggers in null checks, so callers can pass scene references
 * untested. The object form of the trigger call finds the animator and hands it on to the animator
 * form.
 */
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw::objectSwitch {

void show(const engine::Ref<engine::GameObject>& object) {
    if (object) object->setActive(true);
}

void hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->setActive(false);
}

void fire(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->setTrigger(trigger);
}

void fireOn(const engine::Ref<engine::GameObject>& object, std::string_view trigger) {
    // An object without an Animator gives an empty reference, which fire ignores.
    if (object) fire(object->getComponent<engine::Animator>(), trigger);
}

} // namespace paw::objectSwitch
