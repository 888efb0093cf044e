/*
 * Hands the state's line number to the penCheckerBridge on the animator's object, if present.
 */
#include "game/rewards/drawStrife.hpp"

#include "engine/animation/Animator.hpp"
#include "game/rewards/penCheckerBridge.hpp"

namespace paw {

void drawStrife::onStateEnter(engine::Animator& animator) {
    if (auto* pen = animator.getComponent<penCheckerBridge>()) pen->checkStrife(number);
}

} // namespace paw
