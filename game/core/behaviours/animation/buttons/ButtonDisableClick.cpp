/*
 * Finds the Button on the animated object at state entry and disables it; objects without one are
 * skipped.
 */
#include "game/core/behaviours/animation/buttons/ButtonDisableClick.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"

namespace paw {

void ButtonDisableClick::onStateEnter(engine::Animator& animator) {
    if (auto* button = animator.getComponent<engine::Button>()) button->setEnabled(false);
}

} // namespace paw
