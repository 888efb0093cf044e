/*
 * Passes touches and petting in the home on to the showHaveFun component of the indicator object.
 * Both start methods go through shownFun, which switches an inactive indicator on first.
 */
#include "engine/GameObject.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/rewards/RandomEventsLogic.hpp"

namespace paw {

namespace {
showHaveFun* shownFun(engine::GameObject* indicator) {
    if (!indicator) return nullptr;
    if (!indicator->activeSelf()) indicator->setActive(true);
    return indicator->getComponent<showHaveFun>();
}
} // namespace

void RandomEventsLogic::startFunUpOnTouch(int toyID) {
    if (showHaveFun* fun = shownFun(showHaveFun_NOFF.get())) fun->onHaveFunStart(toyID);
}

void RandomEventsLogic::startFunUpOnTouchPettting() {
    // Recorded even when there is no indicator to show.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("interactwithyourpetch");
    if (showHaveFun* fun = shownFun(showHaveFun_NOFF.get())) fun->onHaveFunStartPetting();
}

// Does not use shownFun, so stopping never switches a hidden indicator on.
void RandomEventsLogic::stopFunUpOnTouchPettting() {
    if (!showHaveFun_NOFF) return;
    if (auto* fun = showHaveFun_NOFF->getComponent<showHaveFun>()) fun->onHaveFunStopPetting();
}

} // namespace paw
