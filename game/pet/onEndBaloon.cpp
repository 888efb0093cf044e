/*
 * Hands over from animation to game logic as the state ends: the balloon component beside the
 * animator, if there is one, is notified before the animator is disabled.
 */
#include "game/pet/onEndBaloon.hpp"

#include "engine/animation/Animator.hpp"
#include "game/pet/baloonLogic.hpp"

namespace paw {

void onEndBaloon::onStateExit(engine::Animator& animator) {
    if (auto* balloon = animator.getComponent<baloonLogic>()) balloon->onCreatedBaloonDo();
    animator.setEnabled(false);
}

} // namespace paw
