/*
 * Destroys the animated object through the animator's own world when the state ends, leaving its
 * parent.
 */
#include "game/core/behaviours/animation/endings/DestroyObjectOnEnd.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void DestroyObjectOnEnd::onStateExit(engine::Animator& animator) {
    animator.world().destroy(animator.gameObject());
}

} // namespace paw
