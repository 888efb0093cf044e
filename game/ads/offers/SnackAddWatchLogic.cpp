/*
 * Runs the offer window from opening to payout. setAddWindowLogic stores the mode in
 * setSnackOrCrane and shows the window, a yes click requests the ad, and the afterClose methods
 * pick the follow-up from that stored mode, not from the reward id. The mode must therefore stay
 * unchanged while an ad is open. A separate timed chain, presentbuttons to spinButtonNow to
 * showHand, points the player at the snack button.
 */
#include "game/ads/offers/SnackAddWatchLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
constexpr std::string_view kAttention = "repeatShowAttention";
constexpr int kYesCaption = 3;
constexpr int kHandFromBelow = 3;
constexpr float kAttentionScale = 1;
constexpr float kAttentionFlight = 0.8f;
} // namespace

void SnackAddWatchLogic::requiredReferences(engine::RequiredReferences& needs) const {
    // The references listed here are used without null checks. dogSayCloud, snackButton,
    // tutorialLogicS and noInternet are left out because the code copes without them.
    needs.need("addText", addText);
    needs.need("imgA", imgA);
    needs.need("imgB", imgB);
    needs.need("yesButton", yesButton);
    needs.need("closeYesAddButton", closeYesAddButton);
    needs.need("dogVideoLogic", dogVideoLogic);
    needs.need("cancelMiniGamesS", cancelMiniGamesS);
    needs.need("buttonsLogic", buttonsLogic);
    needs.need("adsListener", adsListener);
}

void SnackAddWatchLogic::onEnable() {
    // Cancelled first so that enabling twice cannot leave two repeats running. The first effect
    // comes with no delay, then one each attentionPeriod.
    cancelInvoke(std::string(kAttention));
    invokeRepeating(std::string(kAttention), 0, attentionPeriod, [this] { repeatShowAttention(); });
}

void SnackAddWatchLogic::onDisable() {
    stopAttention();
}

void SnackAddWatchLogic::stopAttention() {
    cancelInvoke(std::string(kAttention));
}

void SnackAddWatchLogic::repeatShowAttention() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (!effects || !dogSayCloud) return;
    effects->showAttentionSfx(kAttentionScale, &dogSayCloud->transform(),
                              &yesButton->gameObject().transform(), kAttentionFlight, true);
}

// Any mode other than snackMode gets the crane picture and the begging reaction. Without the hub
// or its language texts, the window still opens with the captions it had.
void SnackAddWatchLogic::setAddWindowLogic(int snackOrCrane) {
    setSnackOrCrane = snackOrCrane;
    const std::string_view picture = snackOrCrane == snackMode ? snackPicture : cranePicture;
    for (engine::Image* image : {imgA.get(), imgB.get()})
        image->setSprite(std::string(picture));
    if (snackOrCrane != snackMode) dogVideoLogic->willYouBuyReaction(craneBegging);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra) {
        const std::string language = hub->returnLanguage();
        addText->setText(std::string(hub->languageClassExtra->doyouwanttowatch(language, snackOrCrane)));
        yesButton->setText(std::string(hub->languageClassExtra->deleteAllData(language, kYesCaption)));
    }
    // Activated last, so the picture and captions are in place when the window appears.
    gameObject().setActive(true);
}

// The window set in the scene goes first; the hub's shared one is the fallback.
void SnackAddWatchLogic::showNoInternet() {
    if (noInternet)
        noInternet->setActive(true);
    else if (ReturnInfo* hub = ReturnInfo::Instance())
        hub->noInternetShow();
}

void SnackAddWatchLogic::requestAd(int reward, std::string_view placement) {
    // The listener must be on before the request, because it hands the outcome back to this
    // object.
    adsListener->setEnabled(true);
    // Closes the window through the close button's own click handlers, so whatever is attached to
    // that button runs here too.
    closeYesAddButton->onClick().invoke();
    if (AdsNetwork::instance) AdsNetwork::instance->showRewardedVideoAd(reward, std::string(placement));
    dogVideoLogic->pauseVideoPlayForAdds();
}

void SnackAddWatchLogic::onYesButtonClick() {
    if (!ReturnInfo::checkForInternet()) {
        // Offline may also mean the consent check is still due, so the form is offered along with
        // the no-internet window. The attention effect keeps running, as the offer has not been
        // taken.
        if (CloudGet* cloud = CloudGet::instance; cloud && cloud->isSupposeToCheckConsent())
            cloud->showConsentForm();
        showNoInternet();
        return;
    }
    stopAttention();
    // Modes 2 and 3 both request craneReward (-11); they part only at the payout.
    if (setSnackOrCrane == snackMode)
        requestAd(snackReward, snackPlacement);
    else
        requestAd(craneReward, cranePlacement);
}

void SnackAddWatchLogic::onYesButtonClickCrane() {
    stopAttention();
    // Set before the connection check, since this button skips setAddWindowLogic and the payout
    // reads the mode.
    setSnackOrCrane = craneLifeMode;
    if (ReturnInfo::checkForInternet()) {
        requestAd(craneReward, cranePlacement);
        return;
    }
    if (!DogPlayLogic::tutorialRunning) {
        showNoInternet();
        return;
    }
    // The tutorial cannot wait for a connection: the snack comes now, and the snack ad's failure
    // completes the tutorial's snack step through the listener.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setHasSnack(1);
    requestAd(snackReward, snackPlacement);
}

void SnackAddWatchLogic::afterCloseRewardedVideo() {
    stopAttention();
    switch (setSnackOrCrane) {
    case snackMode:
        dogVideoLogic->resumeVideoPlayForAdds();
        dogVideoLogic->giveSnackDelayed();
        break;
    case craneMode:
        dogVideoLogic->resumeVideoPlayForAdds();
        cancelMiniGamesS->CraneGameMainSceneStartA();
        break;
    // The crane-life round uses the garden versions of the video calls. Modes 1 and 2 resume the
    // home video instead.
    case craneLifeMode:
        dogVideoLogic->resumeVideoPlayForAddsGarden();
        dogVideoLogic->gardenStartAsMainTest();
        dogVideoLogic->disableHeadBodyForCrane();
        cancelMiniGamesS->onCraneAdsReward();
        break;
    default:
        break;
    }
}

// For an ad that closed without a payout: the video goes on and nothing is given. craneLifeMode is
// left out because its video resumes through the garden call.
void SnackAddWatchLogic::afterCloseRewardedVideoOnlyResumeVideo() {
    if (setSnackOrCrane == snackMode || setSnackOrCrane == craneMode) dogVideoLogic->resumeVideoPlayForAdds();
}

void SnackAddWatchLogic::goToMainLoop() {
    if (setSnackOrCrane == snackMode || setSnackOrCrane == craneMode) dogVideoLogic->afterAddsReturnMainLoop();
}

void SnackAddWatchLogic::presentbuttons() {
    buttonsLogic->onActionButtonClickHouses();
    // Cancelling first makes a repeated call restart the wait instead of adding a second spin. The
    // hand follows at spinDelay + handDelay, 0.45 + 0.2 = 0.65 after the buttons appear.
    cancelInvoke("spinButtonNow");
    invoke("spinButtonNow", spinDelay, [this] { spinButtonNow(); });
}

void SnackAddWatchLogic::spinButtonNow() {
    if (snackButton)
        if (auto* animator = snackButton->getComponent<engine::Animator>()) animator->setTrigger("spin");
    cancelInvoke("showHand");
    // Scheduled even without a snack button; showHand makes its own check.
    invoke("showHand", handDelay, [this] { showHand(); });
}

void SnackAddWatchLogic::showHand() {
    if (tutorialLogicS && snackButton)
        tutorialLogicS->lerpToPositionHelper(snackButton.get(), kHandFromBelow);
}

} // namespace paw
