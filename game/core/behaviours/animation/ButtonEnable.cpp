/*
 * Enables the Button on the animated object when the state starts, if there is one.
 */
#include "game/core/behaviours/animation/ButtonEnable.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"

namespace paw {

void ButtonEnable::onStateEnter(engine::Animator& animator) {
    if (auto* button = animator.getComponent<engine::Button>()) button->setEnabled(true);
}

} // namespace paw
