/*
 * Prepares the choice screen each time it is enabled: the in-game buttons go, finished
 * difficulties are withdrawn, and camera and background return to the centre. A restart first has
 * deletePuzzleObject clear the old round, then runs the same preparation.
 */
#include "game/minigames/jigsaw/restartPuzzle.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/jigsaw/deletePuzzleObject.hpp"
#include "game/minigames/jigsaw/onEnableDisableP.hpp"
#include "game/minigames/jigsaw/zoomBodo.hpp"

namespace paw {

void restartPuzzle::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("gameButtons", gameButtons);
    needs.need("deletePuzzle", deletePuzzle);
    needs.need("cameraSet", cameraSet);
    needs.need("backgroundToMove", backgroundToMove);
}

void restartPuzzle::onEnable() {
    gameButtons->showButtons(false);
    showChoices();
    resetCam();
}

void restartPuzzle::callToRestart() {
    // The choices again, also when this screen was still shown.
    deletePuzzle->callOnClickDeleteObjectRestart();
    // Called directly because switching on an object that is already active does not enable it
    // again.
    onEnable();
}

void restartPuzzle::showChoices() {
    bool allFinished = true;
    for (int c = 0; c < static_cast<int>(choices.size()); ++c) {
        // With versions 0 and 2 finished, only the middle choice stays on offer, the social button
        // shows, and the all-finished object is not switched on.
        const bool finished = ReturnInfo::puzzleGameVersionFinishedGET(c);
        allFinished = allFinished && finished;
        if (finished && socialMediaBtn) socialMediaBtn->setActive(true);
        if (const auto& button = choices[size_t(c)]) button->setActive(!finished);
    }
    // Kept once shown: a later restart never hides it.
    if (allFinished && youFinishedAllPuzzles) youFinishedAllPuzzles->setActive(true);
}

void restartPuzzle::resetCam() {
    // The flag is static and outlives a round, so a new one would otherwise start in move mode.
    zoomBodo::move = false;
    engine::Transform& t = cameraSet->transform();
    // Only x and y are reset; the camera keeps its depth.
    t.setPosition({0, 0, t.position().z});
    backgroundToMove->transform().setLocalPosition({0, 0, 0});
}

} // namespace paw
