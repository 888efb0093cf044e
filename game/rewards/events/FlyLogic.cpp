/*
 * Triggers "in" when enabled, then after a random 0.15 to 1.5 seconds the flight chosen by
 * animSet, where values other than 1 and 2 give "3".
 */
#include "game/rewards/events/FlyLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"

namespace paw {

void FlyLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("animator", animator);
}

void FlyLogic::onEnable() {
    animator->setTrigger("in");
    cancelInvoke("flight");
    invoke("flight", engine::Random::range(flightAfterMin, flightAfterMax), [this] {
        animator->setTrigger(animSet == 1 ? "1" : animSet == 2 ? "2" : "3");
    });
}

} // namespace paw
