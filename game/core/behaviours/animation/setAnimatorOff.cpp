#include "game/core/behaviours/animation/setAnimatorOff.hpp"

#include "engine/Animator.hpp"

namespace paw {

void setAnimatorOff::onStateExit(engine::Animator& animator) {
    animator.setEnabled(false);
}

} // namespace paw
