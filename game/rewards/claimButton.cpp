/*
 * Fires the "in" trigger on the button's own animator, if it has one.
 */
#include "game/rewards/claimButton.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void claimButton::start() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("in");
}

} // namespace paw
