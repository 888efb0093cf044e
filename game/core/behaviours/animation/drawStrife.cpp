/*
 * Hands number to the penCheckerBridge on the animated object at state entry; without that
 * component nothing happens.
 */
#include "game/core/behaviours/animation/drawStrife.hpp"

#include "engine/Animator.hpp"
#include "game/rewards/penCheckerBridge.hpp"

namespace paw {

void drawStrife::onStateEnter(engine::Animator& animator) {
    if (auto* pen = animator.getComponent<penCheckerBridge>()) pen->checkStrife(number);
}

} // namespace paw
