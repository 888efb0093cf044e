/*
 * Disables the Button on the animated object when the state starts; without a Button nothing
 * happens.
 */
#include "game/core/behaviours/animation/ButtonDisableClick.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"

namespace paw {

void ButtonDisableClick::onStateEnter(engine::Animator& animator) {
    if (auto* button = animator.getComponent<engine::Button>()) button->setEnabled(false);
}

} // namespace paw
