/*
 * Brings the home back to normal after an event. Games report through onRandomEventWinFail and the
 * cancel button comes in through onCancelRandomEvent; both lead to an ending method that runs
 * endCommon and then restores what that event changed. Most endings also store randomDone as 1,
 * which keeps randomEventsStartLogic from starting another random event. A lost ball, sheep or
 * snails game does not end here at once but goes to adaptiveLearningOnGameFailedDo.
 */
#include "game/rewards/events/RandomEventsLogic.hpp"

#include "engine/ui/Image.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/rewards/events/FingerPawLogic.hpp"
#include "game/rewards/events/RandomEventKeys.hpp"
#include "game/rewards/events/ShownSteps.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

using events::setShown;
using events::shown;

namespace {
constexpr int kOutdoors = 6, kGarden = 7;
constexpr float kWhineCheckEvery = 4, kWhineAfter = 6, kApparelAfterFood = 1.5f, kSheepHideAfter = 0.3f;
constexpr int kCakeItem = 124;
// First counter value of each stage, matching the limits by which onNewDaySetRandomEvents raises
// the anniversary.
constexpr int kStage2From = 14, kStage1From = 7, kStage3From = 30;
} // namespace

void RandomEventsLogic::openReward() {
    eventInfoLogicS->showRewardRandomEvents();
}

void RandomEventsLogic::openFailed() {
    eventInfoLogicS->showFailed();
}

// Undoes the two locks set by randomEventsStartLogic; without it the room arrows and the puzzle
// button would stay dead.
void RandomEventsLogic::arrowsAndJigsaw() {
    switchHousesLogicS->setClickableSwitcher(true);
    puzzleButton_NOFF->setRaycastTarget(true);
}

// The part shared by all endings. It touches neither randomDone nor the buttons of
// showButtonsBack, so each caller adds those where they apply.
void RandomEventsLogic::endCommon() {
    randomEventRunning = false;
    setShown(cameraBtn, true);
    setShown(actionButton, true);
    showRemembered(taskBtn, wasTaskBtnOn);
    setShown(CancelRandomEvent_NOFF, false);
    arrowsAndJigsaw();
}

void RandomEventsLogic::showButtonsBack() {
    showRemembered(lightSwitchBtn, lightWasOn);
    showRemembered(sevenDayBtn, sevenDayWasOn);
    showRemembered(saleBtn, saleWasOn);
    showRemembered(helperFirstTime, hintWasOn);
    showRemembered(puzzleGameBtn, puzzleWasOn);
}

void RandomEventsLogic::whineWhenBackInLoop() {
    cancelInvoke("whineWhenBackInLoop");
    // Checks every 4 seconds until the pet is back in its main or garden loop, then cancels
    // itself: a loop reached after 5 seconds is noticed at 8. The cancel above keeps a single
    // check running when two endings follow each other.
    invokeRepeating("whineWhenBackInLoop", kWhineCheckEvery, kWhineCheckEvery, [this] {
        if (!dogPlayLogicS->isInMainLoop() && !dogPlayLogicS->isInGardenLoop()) return;
        cancelInvoke("whineWhenBackInLoop");
        dogReactsToTalkS->delayedWhineSystem(kWhineAfter);
    });
}

void RandomEventsLogic::randomEventEndGeneral() {
    endCommon();
    ReturnInfo::E3saveInt(keys::randomDone, 1);
    setShown(talkBtn, true);
    petTouch(true);
    showButtonsBack();
    whineWhenBackInLoop();
    const int room = switchHousesLogicS->getHousePosition();
    // The apparel animation is skipped in the two outdoor rooms.
    if (room != kOutdoors && room != kGarden) dogPlayLogicS->backToStartAperalAnimRandomEvents();
    dogPlayLogicS->setCalledSleepToFalseFixRandomE();
}

void RandomEventsLogic::randomEventEndDiet() {
    endCommon();
    ReturnInfo::E3saveInt(keys::randomDone, 1);
    showButtonsBack();
    whineWhenBackInLoop();
    // The apparel waits until the eating video is over: a food delay of 4 seconds gives 5.5.
    invoke("backToStartAperalAnimRandomEvents", dogPlayLogicS->getFoodLenghtDelay() + kApparelAfterFood,
           [this] { dogPlayLogicS->backToStartAperalAnimRandomEvents(); });
    dogPlayLogicS->setCalledSleepToFalseFixRandomE();
}

// The bedtime game marks the event as done but leaves the talk button, pet touch and remembered
// buttons alone.
void RandomEventsLogic::randomEventEndSheepSleep() {
    endCommon();
    ReturnInfo::E3saveInt(keys::randomDone, 1);
}

// randomDone is not stored here, so an anniversary does not use up the random event.
void RandomEventsLogic::randomEventEndAnniversery() {
    endCommon();
    showButtonsBack();
    dogReactsToTalkS->delayedWhineSystem(kWhineAfter);
    dogPlayLogicS->restartApperalPuzzle();
}

void RandomEventsLogic::aniverseryOFF() {
    randomEventRunning = false;
    randomEventEndAnniversery();
    setShown(anniversaryPanel, false);
    // Every stage the counter has passed is done, so a missed one does not come back each day.
    const int d = thisDayAniversery;
    auto& prefs = device::preferences();
    const std::string& breed = ReturnInfo::getBreed;
    if (d >= kStage1From) prefs.setInt(keys::forBreed(keys::obletnica1Done, breed), 1);
    if (d >= kStage2From) prefs.setInt(keys::forBreed(keys::obletnica2Done, breed), 1);
    if (d >= kStage3From) prefs.setInt(keys::forBreed(keys::obletnica3Done, breed), 1);
    prefs.save();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->itemStockSet(kCakeItem, 1);
}

// Ends the ball game as failed, without the retry path that a reported loss takes.
void RandomEventsLogic::ballGameOff() {
    setShown(QuibboToy, true);
    openFailed();
    randomEventEndGeneral();
    setShown(topWall, false);
    setShown(toyHolder, false);
    petTouch(true);
    ballChoiceS->enableBallToyAfterRandom();
}

void RandomEventsLogic::sheepStuffHide() {
    bodyTouchGeneralS->callThisToResetTouch();
    sheepCountSleepS->gameObject().setActive(false);
}

void RandomEventsLogic::countSheepsOFF() {
    sheepCountSleepS->bucketOff();
    randomEventEndGeneral();
    // The sheep object stays for another 0.3 seconds after bucketOff before it is hidden.
    invoke("sheepStuffHide", kSheepHideAfter, [this] { sheepStuffHide(); });
}

void RandomEventsLogic::snailGardenOFF(bool won) {
    snailsLogicS->destroyAllSnails();
    randomEventEndGeneral();
    flowerCollidersOn();
    if (won)
        openReward();
    else
        openFailed();
    snailsLogicS->onSnailOFFactivate();
}

void RandomEventsLogic::fliesOut() {
    flies->FliesOFF();
}

void RandomEventsLogic::pawEnd() {
    setShown(toyHolder, true);
    randomEventEndGeneral();
}

void RandomEventsLogic::dietEnd() {
    randomEventEndDiet();
    setShown(dietPanel, false);
}

// The paw and diet games end at once whether won or lost, and the flies have no losing outcome. Of
// these branches just the ball win stores adaptiveValue. An unknown id changes nothing.
void RandomEventsLogic::onRandomEventWinFail(int id, int adaptiveValue, bool won) {
    switch (id) {
    case ballEvent:
        // A loss returns before any ending runs, so randomEventRunning is not lowered in this
        // method.
        if (!won) return adaptiveLearningOnGameFailedDo();
        onEndGameSaveDifficultyFactor(ballGameID, adaptiveValue);
        openReward();
        randomEventEndGeneral();
        setShown(topWall, false);
        setShown(toyHolder, false);
        petTouch(true);
        ballChoiceS->enableBallToyAfterRandom();
        setShown(QuibboToy, true);
        return;
    case pawEvent:
        pawEnd();
        dogPlayLogicS->resetToMain();
        return won ? openReward() : openFailed();
    case sheepEvent:
        if (!won) return adaptiveLearningOnGameFailedDo();
        sheepCountSleepS->bucketOff();
        randomEventEndGeneral();
        invoke("sheepStuffHide", kSheepHideAfter, [this] { sheepStuffHide(); });
        openReward();
        arrowsAndJigsaw();
        petTouch(true);
        return;
    case dietEvent:
        dietEnd();
        arrowsAndJigsaw();
        return won ? openReward() : openFailed();
    case fliesEvent:
        randomEventEndGeneral();
        openReward();
        fliesOut();
        return;
    case snailsEvent:
        if (!won) return adaptiveLearningOnGameFailedDo();
        snailGardenOFF(true);
        return;
    default:
        return;
    }
}

// Finds the running event by which object is active and takes the first match. Cancelled flies
// still bring the reward, snails and ball open the failed window, and paw and diet close with
// neither.
void RandomEventsLogic::onCancelRandomEvent() {
    if (shown(sheepSleepGamey_NOFF)) {
        onSheepGameSleepOFF(false);
    } else if (isRandomEventShowerRunning()) {
        openReward();
        randomEventEndGeneral();
        fliesOut();
    } else if (pawGame->gameObject().activeInHierarchy()) {
        // Hiding the object directly, not through disableThisGame, means that no loss is reported
        // and no failed window opens.
        pawGame->gameObject().setActive(false);
        pawEnd();
    } else if (shown(dietPanel)) {
        dietEnd();
    } else if (snailsLogicS->gameObject().activeInHierarchy()) {
        snailGardenOFF(false);
    } else if (shown(ballSet)) {
        ballGameOff();
    }
    setShown(CancelRandomEvent_NOFF, false);
}

void RandomEventsLogic::cancelBalancedDiet() {
    // Cancelling works just while the pet waits for its food; at other times the call does
    // nothing.
    if (!dogPlayLogicS->getfoodWaterWaitLoopBool()) return;
    setShown(dietPanel, false);
    // kitchenLogicS is checked before use, so the diet still ends when it is not set.
    if (kitchenLogicS) {
        kitchenLogicS->hideBowl();
        kitchenLogicS->stopAllGames();
    }
    dogPlayLogicS->stopLoopingVideoGoFromWaitFoodToMain();
    randomEventEndDiet();
    arrowsAndJigsaw();
    // Unlike the diet branch of onCancelRandomEvent, this way out shows the failed window.
    openFailed();
}

} // namespace paw
