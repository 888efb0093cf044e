#include "game/minigames/SnailsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

void SnailsLogic::restartGame() {
    if (!randomEventsLogicS) return;
    randomEventsLogicS->gameIDpass = RandomEventsLogic::snailsGameID;
    difficulty = randomEventsLogicS->getAdaptiveDifficultyLevel(RandomEventsLogic::snailsGameID);
}

void SnailsLogic::onSnailOFFactivate() {
    invoke("snailsOff", offAfter, [this] { gameObject().setActive(false); });
}

void SnailsLogic::onGameWon(int value) {
    if (!randomEventsLogicS) return;
    randomEventsLogicS->onEndGameSaveDifficultyFactor(RandomEventsLogic::snailsGameID, value);
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::snailsEvent, 2, true);
}

void SnailsLogic::onGameLost() {
    if (randomEventsLogicS)
        randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::snailsEvent, 2, false);
}

} // namespace paw
