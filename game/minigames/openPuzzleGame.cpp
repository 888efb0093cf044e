#include "game/minigames/openPuzzleGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
} // namespace

bool openPuzzleGame::refused() const {
    if (shown(trashBin) || shown(sheepBucket)) return true;
    return dogPlayLogicS && (!dogPlayLogicS->isPetAwake() || dogPlayLogicS->calledSleep);
}

void openPuzzleGame::openPuzzleGameCall() {
    if (refused()) {
        if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->playOneShotSfx("farty", refusedVolume);
        return;
    }
    if (dogPlayLogicS) dogPlayLogicS->sleepResetOnPuzzle();
    if (puzzleGame) puzzleGame->setActive(true);
    if (mainBtnsLogic) {
        mainBtnsLogic->closeItemsForHouse();
        mainBtnsLogic->clearAllGames();
    }
}

} // namespace paw
