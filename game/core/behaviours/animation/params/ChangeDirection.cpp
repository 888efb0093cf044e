#include "game/core/behaviours/animation/params/ChangeDirection.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void ChangeDirection::onStateExit(engine::Animator& animator) {
    animator.setBool(goLeft, false);
    animator.setBool(goRight, false);
}

} // namespace paw
