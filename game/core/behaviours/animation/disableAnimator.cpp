/*
 * Disables the dropAnim animator after a delay counted from start, provided dropAnim is still set
 * then.
 */
#include "game/core/behaviours/animation/disableAnimator.hpp"

#include "engine/Animator.hpp"

namespace paw {

void disableAnimator::start() {
    invoke("disableAnimatorCall", delay, [this] { disableAnimatorCall(); });
}

void disableAnimator::disableAnimatorCall() {
    if (dropAnim) dropAnim->setEnabled(false);
}

} // namespace paw
