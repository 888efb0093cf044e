/*
 * Runs the sheep game when it is started from sleep, and closes it after a win, a loss, a light
 * switch or a cancel. Starting marks the game as sheepGameFromSleep, and both the losing path and
 * the retry code read that mark to choose how to go on. The closing paths mostly hide the scenery
 * through a delayed sheepStuffHide.
 */
#include "game/rewards/events/RandomEventsLogic.hpp"

#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

using events::setShown;
using events::shown;

namespace {
constexpr int kSheepEnergy = 20;
constexpr float kSheepHideAfter = 0.3f, kCancelAdAfter = 0.5f;
} // namespace

void RandomEventsLogic::countSheepsONfromSleep() {
    randomEventRunning = false;
    setShown(watchAddSheepSleep, false);
    // The id and the sleep mark are set before the early return below, because the retry offer
    // later uses them to pick the sleep version of the game.
    gameIDpass = sheepGameID;
    if (watchAddChance_NOFF)
        if (auto* offer = watchAddChance_NOFF->getComponent<WatchAnAddLogic>()) offer->setSleepIsONoff(true);
    sheepGameFromSleep = true;
    // A stored failure, value 1, leads straight to the retry offer without starting a new game.
    if (ReturnInfo::E3getInt(keys::sheepFail, 0) == 1) return adaptiveLearningOnGameFailedDo();
    petTouch(false);
    randomEventEndSheepSleep();
    sheepCountSleepS->gameObject().setActive(true);
    sheepCountSleepS->setGameFromSleep();
}

void RandomEventsLogic::onSheepGameSleepOFF(bool won) {
    if (won) {
        energyBarLogicS->giveEnergyAfterSheeps(kSheepEnergy);
        randomEventEndSheepSleep();
        setShown(sheepSleepGamey_NOFF, true);
        invoke("sheepStuffHide", kSheepHideAfter, [this] { sheepStuffHide(); });
        return;
    }
    sheepCountSleepS->bucketOff();
    setShown(sheepSleepGamey_NOFF, true);
    openFailed();
    // Read before the game object is deactivated below; afterwards it would always be false and
    // the cancel ad would be scheduled each time.
    const bool gameShown = sheepCountSleepS->gameObject().activeInHierarchy();
    if (sheepGameFromSleep) {
        if (!gameShown)
            invoke("cancelAdShow", kCancelAdAfter, [this] {
                eventInfoLogicS->cancelAdShow();
            });
        sheepCountSleepS->gameObject().setActive(false);
        // A lost game from sleep stops here, with the event end and the delayed hiding skipped,
        // since the player may still take the retry.
        return;
    }
    invoke("sheepStuffHide", kSheepHideAfter, [this] { sheepStuffHide(); });
    randomEventEndSheepSleep();
}

void RandomEventsLogic::onSheepGameSleepOFFlightsOFF() {
    // With no sheep game on screen the light switch has nothing to end, so the event state is left
    // alone.
    if (!sheepCountSleepS->gameObject().activeInHierarchy()) return;
    sheepCountSleepS->endGameFromSwitch();
    sheepCountSleepS->bucketOff();
    randomEventEndSheepSleep();
    invoke("sheepStuffHide", kSheepHideAfter, [this] { sheepStuffHide(); });
}

void RandomEventsLogic::onSheepGameCancelgame() {
    sheepCountSleepS->endGameFromSwitch();
    // A cancel hides the scenery at once instead of after 0.3 seconds.
    sheepStuffHide();
}

} // namespace paw
