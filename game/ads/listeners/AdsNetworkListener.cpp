/*
 * Turns the result of one ad request into a reward, a resumed video and an analytics event, with
 * the mediator's reward id choosing among them. lateUpdate() waits for the result and
 * handleRewardIfHave() acts on the id, then zeroes it. While the tutorial runs, the snack is given
 * even when no ad was shown or the ad earned nothing. Several steps may ask for that snack in one
 * pass, so they go through grantSnack(), whose flag onEnable() resets for the next request.
 */
#include "game/ads/listeners/AdsNetworkListener.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/minigames/toiletLogic.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/speakerCrossPlatform.hpp"

namespace paw {

namespace {
constexpr int kSnack = 1, kSpin = 2, kPaint = 3, kSpinCoins = 5, kToilet = 6, kCrane = 11;
constexpr int kSnackAsked = -1;
constexpr int kErrorsReported = 2;
constexpr std::string_view kTutorialStep = "delayedTutorialPositions";
} // namespace

void AdsNetworkListener::onEnable() {
    AdListenerBase::onEnable();
    // A new request: its snack is still to give.
    snackGiven_ = false;
    if (mainActivity) speakerCrossPlatformS->stopSpeaking();
}

void AdsNetworkListener::lateUpdate() {
    if (adOver()) {
        // Has to come before handleRewardIfHave(), which zeroes the reward id this step reads.
        tutorialSnackStep();
        AdsNetwork::adPosition = 0;
        handleRewardIfHave();
        adEndStep();
        return;
    }
    if (!noAd()) return;
    bool grantedWithoutAd = false;
    // The increment comes last in the condition, so only failures with the snack id and
    // mainActivity set are counted. The first failure makes 1; the second makes 2, sends the event
    // and starts again from 0. onEnable() leaves the count alone, so failures of separate requests
    // add up.
    if (AdsNetwork::rewardGet == kSnackAsked && mainActivity && ++countAdErrors == kErrorsReported) {
        countAdErrors = 0;
        sendEvent("ERROR_ADS_2x");
        if (DogPlayLogic::tutorialRunning) {
            ReturnInfo::E3saveInt(snackErrorKey, 1);
            grantSnack();
            snackAddWatchLogic->gameObject().setActive(false);
            grantedWithoutAd = true;
        }
    }
    AdsNetwork::adPosition = 0;
    handleRewardIfHave();
    showLoading(false);
    // The no-ads notice is left out when the snack has just been given in place of the ad.
    if (!grantedWithoutAd) showNotice();
    if (mainActivity) snackAddWatchLogic->afterCloseRewardedVideoOnlyResumeVideo();
    tutorialSnackStep();
    adEndStep();
    // handleRewardIfHave() has already timed a switch-off; this one replaces it, so the delay runs
    // from the end of the whole pass.
    switchOffIn(switchOffDelay);
}

void AdsNetworkListener::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("snackAddWatchLogic", snackAddWatchLogic);
    needs.need("speakerCrossPlatformS", speakerCrossPlatformS);
    needs.need("timeToSpinItForCoins", timeToSpinItForCoins);
    needs.need("yourRoomLogicS", yourRoomLogicS);
}

void AdsNetworkListener::tutorialSnackStep() {
    if (!DogPlayLogic::tutorialRunning) return;
    onSnackTutorial();
    // With id 1 the snack is left to handleRewardIfHave(). After that method has run the id is 0,
    // so the no-ad path goes on to grantSnack(), where snackGiven_ stops a second snack.
    if (AdsNetwork::rewardGet == kSnack) return;
    grantSnack();
    sendEvent("MainTutorialSnackError");
}

void AdsNetworkListener::handleRewardIfHave() {
    const int reward = AdsNetwork::rewardGet;
    // Handled ahead of the switch because this reward is also given without mainActivity; only the
    // video needs it.
    if (reward == kSpinCoins) {
        if (mainActivity) resumeVideo();
        timeToSpinItForCoins->setActive(true);
        CloudGet::spinReward = true;
        sendRewardEvent("SPIN COINS");
    } else if (mainActivity) {
        switch (reward) {
        case kSnack:
            grantSnack();
            sendRewardEvent("SNACK");
            if (DogPlayLogic::tutorialRunning) onSnackTutorial();
            break;
        case kSpin:
            resumeVideo();
            CloudGet::spinReward = true;
            sendRewardEvent("SPIN REWARD");
            break;
        case kPaint:
            yourRoomLogicS->onWatchAddRewardPaint();
            resumeVideo();
            sendRewardEvent("PAINT GET");
            break;
        case kToilet:
            if (toiletLogicS) toiletLogicS->onAddRewardDo();
            resumeVideo();
            sendRewardEvent("TOILET TIME");
            break;
        case kCrane:
            // Closes the video with the same two calls as grantSnack(), but gives no snack and
            // leaves snackGiven_ untouched.
            snackAddWatchLogic->afterCloseRewardedVideo();
            snackAddWatchLogic->goToMainLoop();
            sendRewardEvent("CRANEgame");
            break;
        // Ids without a case, such as 0 or -1, mean nothing to hand out: the tutorial still gets
        // its snack and moves on, otherwise just the video resumes.
        default:
            if (DogPlayLogic::tutorialRunning) {
                onSnackTutorial();
                grantSnack();
            } else {
                resumeVideo();
            }
            break;
        }
    }
    AdsNetwork::rewardGet = 0;
    switchOffIn(switchOffDelay);
}

void AdsNetworkListener::grantSnack() {
    if (snackGiven_) return;
    snackGiven_ = true;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setHasSnack(1);
    snackAddWatchLogic->afterCloseRewardedVideo();
    snackAddWatchLogic->goToMainLoop();
}

void AdsNetworkListener::resumeVideo() {
    snackAddWatchLogic->afterCloseRewardedVideoOnlyResumeVideo();
}

void AdsNetworkListener::onSnackTutorial() {
    StartTutorial* tutorial = StartTutorial::current();
    if (!tutorial) return;
    tutorial->hideHand();
    tutorial->sayLine(goodJobLine, false);
    // One pass can come here twice, from tutorialSnackStep() and again from the snack case.
    // Cancelling first leaves a single pending step, 0.35 seconds after the last call.
    cancelInvoke(std::string(kTutorialStep));
    invoke(std::string(kTutorialStep), tutorialStepDelay, [this] { delayedTutorialPositions(); });
}

void AdsNetworkListener::delayedTutorialPositions() {
    StartTutorial* tutorial = StartTutorial::current();
    // The tutorial may have ended or moved on during the delay, so it is looked up again and
    // advanced only if it still stands at step 64.
    if (tutorial && tutorial->position == snackStep) tutorial->tutorialPositions(0);
}

void AdsNetworkListener::onSnackTutAdErrorSkip() {
    if (!mainActivity) return;
    // Uses the same once-flag as the ad result, so a snack already given in this request is not
    // given again.
    grantSnack();
    if (DogPlayLogic::tutorialRunning) onSnackTutorial();
}

} // namespace paw
