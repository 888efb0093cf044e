/*
 * Passes the sleep state and the retry click of the random events on to their listener. Without
 * internet a click ends in the notice.
 */
#include "game/ads/WatchAnAddLogic.hpp"

#include "game/ads/AdsNetwork.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/randomEventsAddListener.hpp"

namespace paw {

void WatchAnAddLogic::setSleepIsONoff(bool onOFF) {
    sleepIsOn = onOFF;
    if (randomEventsAddListenerS) randomEventsAddListenerS->setSleppONoff(onOFF);
}

void WatchAnAddLogic::onClickWatchAddRandomE() {
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    // Switched on before the ad is requested, so the listener is already enabled when the ad ends.
    if (randomEventsAddListenerS) randomEventsAddListenerS->setEnabled(true);
    if (AdsNetwork::instance) AdsNetwork::instance->showRewardedVideoAd(-4, "random_event_tryagain");
}

} // namespace paw
