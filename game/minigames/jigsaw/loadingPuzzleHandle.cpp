#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/minigames/jigsaw/onEnableDisableP.hpp"

namespace paw {

void loadingPuzzleHandle::onEnable() {
    if (gameStartCanvas) gameStartCanvas->setActive(false);
}

void loadingPuzzleHandle::callLoadingIn() {
    if (loadingAnimator) loadingAnimator->setActive(true);
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->hideHandHelper();
    invoke("activateCanvas", buttonsDelay, [this] {
        if (gameButtons) gameButtons->callEnableObjectsShowUI();
    });
}

void loadingPuzzleHandle::callLoadingOut() {
    if (loadingAnimator) loadingAnimator->setActive(false);
}

} // namespace paw
