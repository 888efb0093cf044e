/*
 * Turns the end of the snack ad into a snack and, in the tutorial, into its next step.
 * onSnackAdEnded() decides, giveSnack() marks the snack and notifies the offer, and
 * onSnackTutorial() schedules the advance.
 */
#include "game/ads/AdsNetworkListener.hpp"

#include "game/ads/SnackAddWatchLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/StartTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

void AdsNetworkListener::giveSnack() {
    if (ReturnInfo* info = ReturnInfo::Instance()) info->setHasSnack(1);
    if (snackAddWatchLogic) snackAddWatchLogic->afterCloseRewardedVideo();
}

// TODO(ads): not built yet
void AdsNetworkListener::onSnackAdEnded(bool rewarded) {
    if (!rewarded && !DogPlayLogic::tutorialRunning) return;
    // During the tutorial the snack comes whatever the ad did, so that the first day can end.
    giveSnack();
    if (!DogPlayLogic::tutorialRunning) return;
    if (!rewarded && CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent("MainTutorialSnackError", "", 0);
    onSnackTutorial();
}

void AdsNetworkListener::onSnackTutorial() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global) return;
    global->hideHandHelper();
    if (StartTutorial* tutorial = StartTutorial::current()) tutorial->sayLine(5, false);
    // Dropping a pending call first means a second ad end restarts the 0.35 s wait instead of
    // advancing twice.
    cancelInvoke("delayedTutorialPositions");
    invoke("delayedTutorialPositions", tutorialAdvanceDelay, [this] { delayedTutorialPositions(); });
}

void AdsNetworkListener::delayedTutorialPositions() {
    StartTutorial* tutorial = StartTutorial::current();
    // Checked again after the wait, since the tutorial may have ended or moved on from step 64
    // meanwhile.
    if (tutorial && tutorial->position == snackAdStep) tutorial->tutorialPositions(0);
}

} // namespace paw
