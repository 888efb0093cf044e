#include "game/core/behaviours/animation/playback/StopPlaybackAnimOnExit.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace paw {

void StopPlaybackAnimOnExit::onStateExit(engine::Animator& animator) {
    animator.setBool(doBool, false);
    if (auto* collider = animator.getComponent<engine::BoxCollider2D>()) collider->setEnabled(false);
    animator.setEnabled(false);
}

} // namespace paw
