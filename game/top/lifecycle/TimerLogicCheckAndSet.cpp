/*
 * Asks the cloud for the time whenever it is enabled, polls for the answer each frame, and frees
 * the flowers if their wait is over by that time.
 */
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/timerLogic.hpp"

namespace paw {

namespace {
constexpr int kFlowers = static_cast<int>(ReturnInfo::timedFunctions::flowersPickup);
}

void TimerLogicCheckAndSet::onEnable() {
    // Dropped before the request, so an answer left from an earlier one is not taken for this one.
    CloudGet::unixTimeGot = false;
    if (CloudGet::instance) CloudGet::instance->getCloudUnixTime();
}

void TimerLogicCheckAndSet::lateUpdate() {
    if (!timerLogic::takeServerTime()) return;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->hasEnoughTimePassedForTimedItemServerCheck(kFlowers)) hub->setCanCollectCoinsFlowersAll();
    // One answer ends the polling, whether or not the flowers were freed; the next check has to
    // enable the component again.
    setEnabled(false);
}

} // namespace paw
