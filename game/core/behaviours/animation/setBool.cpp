#include "game/core/behaviours/animation/setBool.hpp"

#include "engine/Animator.hpp"

namespace paw {

void setBool::onStateExit(engine::Animator& animator) {
    animator.setBool(open, false);
}

} // namespace paw
