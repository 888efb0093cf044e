/*
 * Runs when an animator state ends: first countPlusPlus, then CheckInLine on its penCheckerBridge,
 * or nothing without that component.
 */
#include "game/rewards/startCheckingPen.hpp"

#include "engine/animation/Animator.hpp"
#include "game/rewards/penCheckerBridge.hpp"

namespace paw {

void startCheckingPen::onStateExit(engine::Animator& animator) {
    if (auto* pen = animator.getComponent<penCheckerBridge>()) {
        pen->countPlusPlus();
        pen->CheckInLine();
    }
}

} // namespace paw
