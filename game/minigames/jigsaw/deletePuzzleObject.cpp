#include "game/minigames/jigsaw/deletePuzzleObject.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

void deletePuzzleObject::callOnClickDeleteObjectRestart() {
    if (puzzleLogic) puzzleLogic->setActive(false);
    if (settingsCall) settingsCall->stopAllSequences();
    if (engine::GameObject* field = world().find(fieldName)) world().destroy(*field);
    if (pauseMenuUI) pauseMenuUI->setActive(false);
    if (instagramObject) instagramObject->setActive(false);
    // The next opening starts on the choice screen the loading put away.
    if (gameStartCanvas) gameStartCanvas->setActive(true);
}

void deletePuzzleObject::callOnClickDeleteObject() {
    callOnClickDeleteObjectRestart();
    if (puzzleGame) puzzleGame->setActive(false);
    if (!ReturnInfo::puzzleIsNewVersion())
        if (ReturnInfo* info = ReturnInfo::Instance()) info->dailyBonusSetDone(ReturnInfo::puzzleBonusTask);
}

} // namespace paw
