/*
 * Ends playback when the state exits: doBool is cleared while the animator is still enabled, and
 * the animator is disabled last.
 */
#include "game/core/behaviours/animation/StopPlaybackAnimOnExit.hpp"

#include "engine/Animator.hpp"
#include "engine/BoxCollider2D.hpp"

namespace paw {

void StopPlaybackAnimOnExit::onStateExit(engine::Animator& animator) {
    animator.setBool(doBool, false);
    if (auto* collider = animator.getComponent<engine::BoxCollider2D>()) collider->setEnabled(false);
    animator.setEnabled(false);
}

} // namespace paw
