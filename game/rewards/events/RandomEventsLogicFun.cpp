/*
 * Drives the fun indicator from toy and petting touches, and hands earned rewards to
 * eventInfoLogicS after a one-second wait. The touch methods share showHaveFun_NOFF and
 * dereference it at once, so it has to be set before the first touch.
 */
#include "engine/objects/GameObject.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

namespace {
constexpr float kRewardAfter = 1;

// Activates the indicator before looking up its component, so the start call reaches an active
// object. The result is null when the component is absent, and callers test for that.
showHaveFun* shownFun(engine::GameObject& indicator) {
    if (!indicator.activeSelf()) indicator.setActive(true);
    return indicator.getComponent<showHaveFun>();
}
} // namespace

void RandomEventsLogic::startFunUpOnTouch(int toyID) {
    if (showHaveFun* fun = shownFun(*showHaveFun_NOFF)) fun->onHaveFunStart(toyID);
}

void RandomEventsLogic::startFunUpOnTouchPettting() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("interactwithyourpetch");
    if (showHaveFun* fun = shownFun(*showHaveFun_NOFF)) fun->onHaveFunStartPetting();
}

void RandomEventsLogic::stopFunUpOnTouchPettting() {
    // Stopping does not go through shownFun, so the end of a petting never switches a hidden
    // indicator on.
    if (auto* fun = showHaveFun_NOFF->getComponent<showHaveFun>()) fun->onHaveFunStopPetting();
}

void RandomEventsLogic::showRewardCraneGame(int rewardID, int rewardQuantityPass) {
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    // The values are captured by copy because the parameters are gone by the time the delayed call
    // runs.
    invoke("showRewardCraneGame", kRewardAfter, [this, rewardID, rewardQuantityPass] {
        eventInfoLogicS->showRewardPassReward(rewardID, rewardQuantityPass);
    });
}

void RandomEventsLogic::showRewardGlobalDelayA(int rewardID, int rewardQuantityPass) {
    invoke("showRewardGlobalDelayA", kRewardAfter, [this, rewardID, rewardQuantityPass] {
        eventInfoLogicS->showRewardGlobal(rewardID, rewardQuantityPass);
    });
}

} // namespace paw
