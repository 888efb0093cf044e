/*
 * Counts each state exit, then hides the animated object and destroys it.
 */
#include "game/core/behaviours/animation/endings/onEndAnimation.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void onEndAnimation::onStateExit(engine::Animator& animator) {
    ++count;
    // Hidden first, so it disappears at once.
    animator.gameObject().setActive(false);
    animator.world().destroy(animator.gameObject());
}

} // namespace paw
