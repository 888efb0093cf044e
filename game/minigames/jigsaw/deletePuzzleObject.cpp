/*
 * Takes a jigsaw round down for two buttons. The restart path switches the puzzle logic off, stops
 * the settings' sequences, destroys the field and brings the start canvas back. The close path
 * runs all of that first, then switches the game object off and may mark the daily bonus as done.
 */
#include "game/minigames/jigsaw/deletePuzzleObject.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

void deletePuzzleObject::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("puzzleLogic", puzzleLogic);
    needs.need("settingsCall", settingsCall);
    needs.need("pauseMenuUI", pauseMenuUI);
    needs.need("instagramObject", instagramObject);
    needs.need("gameStartCanvas", gameStartCanvas);
    needs.need("puzzleGame", puzzleGame);
}

void deletePuzzleObject::callOnClickDeleteObjectRestart() {
    puzzleLogic->setActive(false);
    settingsCall->stopAllSequences();
    // The field is looked up by name, so it must keep exactly this one; with none in the world the
    // step is skipped.
    if (engine::GameObject* field = world().find(fieldName)) world().destroy(*field);
    pauseMenuUI->setActive(false);
    instagramObject->setActive(false);
    // The next opening starts on the choice screen the loading put away.
    gameStartCanvas->setActive(true);
}

void deletePuzzleObject::callOnClickDeleteObject() {
    callOnClickDeleteObjectRestart();
    puzzleGame->setActive(false);
    // Only a picture that is not a new version counts towards the daily bonus.
    if (!ReturnInfo::puzzleIsNewVersion())
        if (ReturnInfo* info = ReturnInfo::Instance()) info->dailyBonusSetDone(ReturnInfo::puzzleBonusTask);
}

} // namespace paw
