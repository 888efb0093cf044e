/*
 * Destroys the animated object itself, not its parent, when the state ends.
 */
#include "game/core/behaviours/animation/DestroyObjectOnEnd.hpp"

#include "engine/Animator.hpp"
#include "engine/World.hpp"

namespace paw {

void DestroyObjectOnEnd::onStateExit(engine::Animator& animator) {
    animator.world().destroy(animator.gameObject());
}

} // namespace paw
