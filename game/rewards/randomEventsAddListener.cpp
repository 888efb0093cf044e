/*
 * Polls the mediator's shared ad state once a frame and turns a finished or failed ad into a
 * single reaction. Each outcome clears the shared position, pays out the pending reward, sets the
 * pet going again and hides the loading sign. The component then switches itself off half a second
 * later, so it must be enabled again for the next ad.
 */
#include "game/rewards/randomEventsAddListener.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

namespace {
void adsOnEnd() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->handleAdsonEndiOS();
}
} // namespace

void randomEventsAddListener::lateUpdate() {
    const int position = AdsNetwork::adPosition;
    if (position == 2) {
        // Cleared before anything else, so the next frame doesn't handle the same result again.
        AdsNetwork::adPosition = 0;
        handleRewardIfHave();
        events::setShown(loadingAnAdd, false);
        adsOnEnd();
    } else if (position == -1 || position == -2) {
        AdsNetwork::adPosition = 0;
        handleRewardIfHave();
        events::setShown(loadingAnAdd, false);
        events::setShown(sorryNoAds, true);
        // A failure is reported after the reward switch has run, so a reward already noted is
        // still paid.
        if (randomEventsLogicS) randomEventsLogicS->onWatchedAddFailedToGetAd();
        resumePet();
        adsOnEnd();
        disableLater();
    }
}

void randomEventsAddListener::handleRewardIfHave() {
    switch (AdsNetwork::rewardGet) {
    case spinReward:
        resumePet();
        CloudGet::spinReward = true;
        break;
    case retryReward:
        if (randomEventsLogicS) randomEventsLogicS->onWatchedAddRewardRestartCorrectGame();
        resumePet();
        if (randomEventsLogicS) events::setShown(randomEventsLogicS->watchAddChance_NOFF, false);
        break;
    default:
        resumePet();
        break;
    }
    // Zeroed once used, or the next ad result would pay it again.
    AdsNetwork::rewardGet = 0;
    disableLater();
}

void randomEventsAddListener::resumePet() {
    if (sleepIsOn) {
        if (watchAnAddLogicS) watchAnAddLogicS->startSnoringAgain();
    } else if (afterRewardSnackCall) {
        afterRewardSnackCall->afterCloseRewardedVideoOnlyResumeVideo();
    }
}

void randomEventsAddListener::disableLater() {
    // Dropping the pending call first leaves one timer, counted from the latest request.
    cancelInvoke("disableScript");
    invoke("disableScript", disableAfter, [this] { disableScript(); });
}

} // namespace paw
