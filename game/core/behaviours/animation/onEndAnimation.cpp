#include "game/core/behaviours/animation/onEndAnimation.hpp"

#include "engine/Animator.hpp"
#include "engine/World.hpp"

namespace paw {

void onEndAnimation::onStateExit(engine::Animator& animator) {
    ++count;
    animator.gameObject().setActive(false);
    animator.world().destroy(animator.gameObject());
}

} // namespace paw
