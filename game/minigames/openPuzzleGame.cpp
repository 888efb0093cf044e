/*
 * Handles a press on the puzzle button: it is refused with a sound, opens the jigsaw, or only
 * tidies up the home's menus.
 */
#include "game/minigames/openPuzzleGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

using events::shown;

// Without dogPlayLogicS only the two objects can refuse a press.
bool openPuzzleGame::refused() const {
    if (shown(trashBin) || shown(sheepBucket)) return true;
    return dogPlayLogicS && (!dogPlayLogicS->isPetAwake() || dogPlayLogicS->calledSleep);
}

void openPuzzleGame::openPuzzleGameCall() {
    if (refused()) {
        if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->playOneShotSfx("farty", refusedVolume);
        return;
    }
    // With coinSFX showing, the opening is skipped, yet the menu, the games and the ribbon are
    // still cleared below.
    if (!shown(coinSFX)) {
        if (dogPlayLogicS) dogPlayLogicS->sleepResetOnPuzzle();
        events::setShown(puzzleGame, true);
        if (callAnimator) callAnimator->setTrigger(animatorTrigger);
    }
    if (mainBtnsLogic) {
        mainBtnsLogic->closeItemsForHouse();
        mainBtnsLogic->clearAllGames();
    }
    events::setShown(helpRibbon, false);
}

} // namespace paw
