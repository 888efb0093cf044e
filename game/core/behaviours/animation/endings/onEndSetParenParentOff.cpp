#include "game/core/behaviours/animation/endings/onEndSetParenParentOff.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void onEndSetParenParentOff::onStateExit(engine::Animator& animator) {
    engine::GameObject* parent = animator.gameObject().parent();
    if (engine::GameObject* grandparent = parent ? parent->parent() : nullptr) grandparent->setActive(false);
}

} // namespace paw
