/*
 * Handles what follows a failed game: it offers an ad for another try, then restarts the game, or
 * closes it when no ad came or the player declined. The branches choose the game from gameIDpass
 * and, for the sheep, from sheepGameFromSleep, so both must be set by whoever started the game.
 */
#include "game/rewards/events/RandomEventsLogic.hpp"

#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

using events::setShown;

namespace {
constexpr int kLineBall = 1, kLineSheep = 2, kLineSnails = 5, kLineTryAgain = 8;
} // namespace

// Without a hub the level is 0, which leaves a caller's base difficulty unchanged.
int RandomEventsLogic::getAdaptiveDifficultyLevel(int gameID) {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->adaptiveLearningGetValue(gameID) : 0;
}

void RandomEventsLogic::onEndGameSaveDifficultyFactor(int gameID, int value) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->adaptiveLearningOnWInGameSetValue(gameID, value);
}

void RandomEventsLogic::adaptiveLearningOnGameFailedDo() {
    say(kLineTryAgain);
    setShown(watchAddChance_NOFF, true);
    if (watchAddChance_NOFF)
        if (auto* offer = watchAddChance_NOFF->getComponent<WatchAnAddLogic>())
            offer->onWatchAddRandomEventsSet();
}

// A ball may have left its own id in gameIDpass, for example 5 for ball 3. Folding it into
// ballGameID lets one entry serve the ball games, and the branches that run after this call rely
// on the folded value.
void RandomEventsLogic::easier() {
    if (isBallGameID()) gameIDpass = ballGameID;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->adaptiveLearningOnWatchAdd(gameIDpass);
}

void RandomEventsLogic::onWatchedAddRewardRestartCorrectGame() {
    easier();
    setShown(watchAddChance_NOFF, false);
    if (gameIDpass == ballGameID) {
        say(kLineBall);
        ballChoiceS->restartBallGame();
    } else if (gameIDpass == sheepGameID) {
        if (sheepGameFromSleep) {
            // The lost sleep game was deactivated by onSheepGameSleepOFF, so it has to be active
            // again before it restarts.
            sheepCountSleepS->gameObject().setActive(true);
            setShown(watchAddSheepSleep, false);
            sheepCountSleepS->restartGameForSheepSleep();
        } else {
            say(kLineSheep);
            sheepCountSleepS->restartGame();
        }
    } else if (gameIDpass == snailsGameID) {
        say(kLineSnails);
        snailsLogicS->restartGame();
    }
}

// The difficulty step is reported here too, although no ad was shown; then the game is closed
// instead of restarted.
void RandomEventsLogic::onWatchedAddFailedToGetAd() {
    easier();
    if (gameIDpass == ballGameID) {
        ballGameOff();
    } else if (gameIDpass == sheepGameID) {
        if (sheepGameFromSleep) {
            onSheepGameSleepOFF(false);
        } else {
            setShown(watchAddSheepSleep, true);
            countSheepsOFF();
        }
    } else if (gameIDpass == snailsGameID) {
        snailGardenOFF(false);
    }
}

void RandomEventsLogic::onCancelWatchAdd() {
    randomEventRunning = false;
    // Declining does not go through easier(), so the ball id is folded here and the hub's
    // difficulty stays untouched.
    if (isBallGameID()) gameIDpass = ballGameID;
    if (gameIDpass == ballGameID) {
        ballGameOff();
    } else if (gameIDpass == sheepGameID) {
        if (sheepGameFromSleep)
            onSheepGameSleepOFF(false);
        else
            countSheepsOFF();
    } else if (gameIDpass == snailsGameID) {
        snailGardenOFF(false);
    }
}

void RandomEventsLogic::resetOnCollorBtn() {
    randomEventRunning = false;
    gameIDpass = 0;
}

} // namespace paw
