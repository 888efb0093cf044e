#include "game/core/behaviours/animation/params/setBool.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void setBool::onStateExit(engine::Animator& animator) {
    animator.setBool(open, false);
}

} // namespace paw
