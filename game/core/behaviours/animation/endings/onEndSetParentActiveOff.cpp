#include "game/core/behaviours/animation/endings/onEndSetParentActiveOff.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void onEndSetParentActiveOff::onStateExit(engine::Animator& animator) {
    if (engine::GameObject* parent = animator.gameObject().parent()) parent->setActive(false);
}

} // namespace paw
