#include "game/minigames/SheepCountSleep.hpp"

#include "engine/animation/Animator.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

void SheepCountSleep::onEnable() {
    if (randomEventsLogicS) randomEventsLogicS->gameIDpass = RandomEventsLogic::sheepGameID;
    resetGame();
}

void SheepCountSleep::resetGame() {
    difficulty = randomEventsLogicS
                     ? randomEventsLogicS->getAdaptiveDifficultyLevel(RandomEventsLogic::sheepGameID)
                     : 0;
}

void SheepCountSleep::bucketOff() {
    if (bucket) bucket->setTrigger("out");
}

void SheepCountSleep::restartGame() {
    if (randomEventsLogicS) randomEventsLogicS->prepareForRandomGameGeneral();
    resetGame();
}

void SheepCountSleep::restartGameForSheepSleep() {
    if (randomEventsLogicS) randomEventsLogicS->countSheepsONfromSleep();
    resetGame();
}

void SheepCountSleep::endGameFromSwitch() {
    cancelInvoke();
}

void SheepCountSleep::cancelGame() {
    if (randomEventsLogicS) randomEventsLogicS->onSheepGameCancelgame();
}

void SheepCountSleep::onGameWon(int value) {
    ReturnInfo::E3saveInt(keys::sheepFail, 0);
    if (!randomEventsLogicS) return;
    randomEventsLogicS->onEndGameSaveDifficultyFactor(RandomEventsLogic::sheepGameID, value);
    if (fromSleep)
        randomEventsLogicS->onSheepGameSleepOFF(true);
    else
        randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::sheepEvent, 1, true);
}

void SheepCountSleep::onGameLost() {
    ReturnInfo::E3saveInt(keys::sheepFail, 1);
    if (randomEventsLogicS) randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::sheepEvent, 1, false);
}

} // namespace paw
