#include "game/core/behaviours/animation/playback/setAnimatorOff.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void setAnimatorOff::onStateExit(engine::Animator& animator) {
    animator.setEnabled(false);
}

} // namespace paw
