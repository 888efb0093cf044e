#include "game/core/behaviours/animation/playback/disableAnimator.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void disableAnimator::start() {
    invoke("disableAnimatorCall", delay, [this] { disableAnimatorCall(); });
}

void disableAnimator::disableAnimatorCall() {
    if (dropAnim) dropAnim->setEnabled(false);
}

} // namespace paw
