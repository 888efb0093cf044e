#include "game/core/behaviours/animation/endings/onEndSetActiveOff.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void onEndSetActiveOff::onStateExit(engine::Animator& animator) {
    animator.gameObject().setActive(false);
}

} // namespace paw
