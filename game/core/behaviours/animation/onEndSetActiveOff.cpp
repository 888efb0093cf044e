#include "game/core/behaviours/animation/onEndSetActiveOff.hpp"

#include "engine/Animator.hpp"

namespace paw {

void onEndSetActiveOff::onStateExit(engine::Animator& animator) {
    animator.gameObject().setActive(false);
}

} // namespace paw
