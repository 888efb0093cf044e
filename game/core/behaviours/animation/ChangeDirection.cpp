/*
 * Clears both direction flags when the state ends, so neither carries over.
 */
#include "game/core/behaviours/animation/ChangeDirection.hpp"

#include "engine/Animator.hpp"

namespace paw {

void ChangeDirection::onStateExit(engine::Animator& animator) {
    animator.setBool(goLeft, false);
    animator.setBool(goRight, false);
}

} // namespace paw
