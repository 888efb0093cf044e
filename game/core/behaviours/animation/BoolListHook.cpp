/*
 * Writes the one value setBool to every animator parameter named in boolString.
 */
#include "game/core/behaviours/animation/BoolListHook.hpp"

#include "engine/Animator.hpp"

namespace paw {

void BoolListHook::apply(engine::Animator& animator) const {
    for (const std::string& name : boolString)
        animator.setBool(name, setBool);
}

} // namespace paw
