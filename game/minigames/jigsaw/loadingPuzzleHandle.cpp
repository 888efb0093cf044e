/*
 * Swaps the choice screen for a loading cover and back in timed steps. Enabling hides the canvases
 * and shows the background, callLoadingIn starts the animation and two delayed calls, and
 * callLoadingOut ends the animation and shows the tutorial.
 */
#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/minigames/jigsaw/onEnableDisableP.hpp"
#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

using events::setShown;

void loadingPuzzleHandle::onEnable() {
    for (const auto* o : {&canvasDisable, &canvasDisable2, &gameStartCanvas})
        setShown(*o, false);
    setShown(backgroundObject, true);
}

// The start canvas is left hidden here; deletePuzzleObject switches it back on.
void loadingPuzzleHandle::onDisable() {
    setShown(canvasDisable, true);
    setShown(canvasDisable2, true);
}

void loadingPuzzleHandle::callLoadingIn() {
    setShown(loadingAnimator, true);
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->hideHandHelper();
    // The buttons add their own 0.5 s wait, so they appear about 0.7 s after this call.
    invoke("activateCanvas", buttonsDelay, [this] {
        if (gameButtons) gameButtons->callEnableObjectsShowUI();
    });
    invoke("disableBackgroundCall", backgroundDelay, [this] { setShown(backgroundObject, false); });
}

void loadingPuzzleHandle::callLoadingOut() {
    setShown(loadingAnimator, false);
    setShown(tutorialShow, true);
}

} // namespace paw
