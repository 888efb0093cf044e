/*
 * Answers the snack button in one of three ways. With a snack to give, the pet reacts and the
 * buttons reset after a delay; without one, the pet asks and the offer window opens at once, or
 * after a delay in the tutorial.
 */
#include "game/care/kitchen/snackLogic.hpp"

#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/care/kitchen/KitchenTutorial.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
constexpr int kSnackWindow = 1;
} // namespace

void snackLogic::start() {
    // Loaded once, so that onSnackClick can tell the first snack from later ones without reading
    // the store.
    snackGiven = ReturnInfo::E3getInt(snackGivenKey, 0);
}

bool snackLogic::snackBeingEaten() const {
    // The snack is used up only at the end of its segment: until then its gains are still pending.
    return videoScriptCall && videoScriptCall->isInvoking("SnackXp");
}

void snackLogic::onSnackClick() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (hub->canGiveSnack()) {
        // A second press during the segment is dropped, since going on would reset the gains still
        // pending.
        if (snackBeingEaten()) return;
        if (videoScriptCall) videoScriptCall->snackReaction();
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
        if (snackGiven == 0) {
            snackGiven = 1;
            ReturnInfo::E3saveInt(snackGivenKey, 1);
        }
        // Cancelling first means a new press restarts the delay instead of adding a second reset.
        cancelInvoke("hideAllButtons");
        invoke("hideAllButtons", resetDelay, [this] { hideAllButtons(); });
        return;
    }
    if (!DogPlayLogic::tutorialRunning) {
        showWindowForSnackTutorial();
        if (videoScriptCall) videoScriptCall->willYouBuyReaction(snackRequest);
        hideAllButtons();
        return;
    }
    // In the tutorial the button stays silent until the snack step is reached.
    if (kitchenTutorial::step() != snackStep) return;
    if (videoScriptCall) videoScriptCall->willYouBuyReaction(snackRequest);
    hideAllButtons();
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    cancelInvoke("showWindowForSnackTutorial");
    invoke("showWindowForSnackTutorial", tutorialWindowDelay, [this] { showWindowForSnackTutorial(); });
}

void snackLogic::showWindowForSnackTutorial() {
    if (SnackAddWatchLogicS) SnackAddWatchLogicS->setAddWindowLogic(kSnackWindow);
}

void snackLogic::hideAllButtons() {
    if (buttonsScript) buttonsScript->setActionBtnToResetNew();
}

} // namespace paw
