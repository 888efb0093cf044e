#include "game/core/behaviours/animation/params/setBoolDefined.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void setBoolDefined::onStateEnter(engine::Animator& animator) {
    animator.setBool(isReseted, true);
}

void setBoolDefined::onStateExit(engine::Animator& animator) {
    animator.setBool(isReseted, false);
}

} // namespace paw
