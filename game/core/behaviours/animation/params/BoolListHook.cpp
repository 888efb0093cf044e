#include "game/core/behaviours/animation/params/BoolListHook.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void BoolListHook::apply(engine::Animator& animator) const {
    for (const std::string& name : boolString)
        animator.setBool(name, setBool);
}

} // namespace paw
