/*
 * Finds the Button on the animated object at state entry and enables it, if present.
 */
#include "game/core/behaviours/animation/buttons/ButtonEnable.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"

namespace paw {

void ButtonEnable::onStateEnter(engine::Animator& animator) {
    if (auto* button = animator.getComponent<engine::Button>()) button->setEnabled(true);
}

} // namespace paw
