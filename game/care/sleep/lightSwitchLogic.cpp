#include "game/care/sleep/lightSwitchLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Mathf.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/help/HelpSystem.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <spdlog/spdlog.h>

#include <initializer_list>

namespace paw {

namespace {
constexpr int kSleepState = 1;
constexpr int kBedroom = 3;
constexpr int kLightsOutStep = 90, kLightsOnStep = 92;
constexpr float kSleepPressBlock = 1, kLightOnBlock = 3;
constexpr float kAnimatorDelay = 0.2f, kNormalcyDelay = 1, kStatsDelay = 0.5f;

StartTutorial* runningTutorial() {
    StartTutorial* tutorial = StartTutorial::current();
    return DogPlayLogic::tutorialRunning ? tutorial : nullptr;
}
} // namespace

void lightSwitchLogic::readStored() {
    ReturnInfo* hub = ReturnInfo::Instance();
    isSleeping = hub ? hub->getStatesPet(kSleepState) : 0;
    isLightOn = hub ? hub->isLightOn() : 1;
}

void lightSwitchLogic::showLight(bool on, std::string_view trigger) {
    if (lightEffect) {
        // A trigger left over from an earlier press would switch the light back.
        for (const char* t : {"on", "off", "don", "doff"})
            lightEffect->resetTrigger(t);
        lightEffect->setTrigger(trigger);
    }
    if (switchImage) switchImage->setSprite(on ? ON : OFF);
}

void lightSwitchLogic::start() {
    ON = std::string(onPicture);
    OFF = std::string(offPicture);
    readStored();
    if (isLightOn == 1) {
        if (isSleeping == 1) {
            if (mainButtonsLogicS) mainButtonsLogicS->onSleepClicked();
            if (sleepLogicS) sleepLogicS->sleepItemsONstart();
            if (activateBreedTouchS) activateBreedTouchS->enableTouchForSleep();
        }
        showLight(true, "don");
        return;
    }
    if (isSleeping == 1) {
        if (activateBreedTouchS) activateBreedTouchS->disableAllTouch();
        if (mainButtonsLogicS) mainButtonsLogicS->onSleepClicked();
        if (sleepLogicS) sleepLogicS->sleepItemsONstart();
    }
    cancelInvoke("disableAnimator");
    invoke("disableAnimator", kAnimatorDelay, [this] { disableAnimator(); });
    showLight(false, "doff");
}

void lightSwitchLogic::onEnable() {
    goingToSleep = false;
    if (ON.empty()) return; // the first frame sets the light up
    readStored();
    showLight(isLightOn == 1, isLightOn == 1 ? "don" : "doff");
}

void lightSwitchLogic::setSwitchClickable(bool setSwitch) {
    switchClickable = setSwitch;
}

void lightSwitchLogic::resetButton() {
    switchClickable = true;
}

void lightSwitchLogic::blockSwitchFor(float seconds) {
    switchClickable = false;
    cancelInvoke("resetButton");
    invoke("resetButton", seconds, [this] { resetButton(); });
}

void lightSwitchLogic::onClick() {
    // The switch hangs in the bedroom.
    if (!switchClickable || (switchHousesLogicS && switchHousesLogicS->position != kBedroom)) return;
    if (DogPlayLogic::tutorialRunning) {
        StartTutorial* tutorial = runningTutorial();
        ReturnInfo* hub = ReturnInfo::Instance();
        if (!tutorial || !hub) return;
        const bool lightOn = hub->isLightOn() == 1;
        const bool idle = dogPlayLogicS && dogPlayLogicS->isPetAwake() && dogPlayLogicS->isInMainLoop();
        if (lightOn && idle && tutorial->position == kLightsOutStep)
            tutorial->tutorialPositions(0);
        else if (!lightOn && tutorial->position == kLightsOnStep)
            tutorial->tutorialPositions(0);
        else
            return;
    }
    onClickLogicDo();
}

void lightSwitchLogic::enableSleepTouchIfAsleep() {
    if (isSleeping == 1 && activateBreedTouchS) activateBreedTouchS->enableTouchForSleep();
}

void lightSwitchLogic::endSheepGame() {
    if (sleepLogicS) sleepLogicS->setSheepOFF();
    if (randomEventsLogicS) randomEventsLogicS->onSheepGameSleepOFFlightsOFF();
}

void lightSwitchLogic::onClickLogicDo() {
    readStored();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !dogPlayLogicS) return;
    const bool asleep = isSleeping == 1 || !dogPlayLogicS->isPetAwake();
    const bool idle = dogPlayLogicS->isInMainLoop();
    if (isLightOn == 1 && (asleep || !idle)) {
        enableSleepTouchIfAsleep();
        if (asleep) showWakeMeUp();
        if (!idle && failSound_NOFF) {
            spdlog::info("lightSwitchLogic.onClickLogicDo: the pet is busy; the light stays on");
            failSound_NOFF->setActive(true);
        }
        if (windowShowAdds_NOFF) windowShowAdds_NOFF->setActive(false);
        return;
    }
    if (isLightOn == 1) {
        goingToSleep = true;
        blockSwitchFor(kSleepPressBlock);
        if (switchHousesLogicS) switchHousesLogicS->setClickableSwitcher(false);
        if (selectItemsLogicS) selectItemsLogicS->hideItemSelectorNOW();
        if (mainButtonsLogicS) mainButtonsLogicS->onSleepClicked();
        if (sleepLogicS) sleepLogicS->sleepItemsON();
        if (activateBreedTouchS) activateBreedTouchS->disableAllTouch();
        showLight(false, "off");
        hub->setLight(0);
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
        dogPlayLogicS->callGoToSleep();
    } else {
        goingToSleep = false;
        endSheepGame();
        blockSwitchFor(kLightOnBlock);
        cancelInvoke("disableAnimator");
        invoke("disableAnimator", kAnimatorDelay, [this] { disableAnimator(); });
        showLight(true, "on");
        enableSleepTouchIfAsleep();
        hub->setLight(1);
    }
    if (switchSound) switchSound->play();
    if (windowShowAdds_NOFF) windowShowAdds_NOFF->setActive(false);
}

void lightSwitchLogic::showWakeMeUp() {
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool lightOn = !hub || hub->isLightOn() == 1;
    if (lightOn && btnInstructionPetS) {
        btnInstructionPetS->testThis = wakeUpHint;
        btnInstructionPetS->setEnabled(true);
    }
    if (!helpSystemObject) return;
    helpSystemObject->setActive(true);
    if (auto* help = helpSystemObject->getComponent<HelpSystem>())
        help->showHelp(lightOn ? wakeUpHelp : lightsOffHelp);
}

// What both wake-ups share once the pet is up.
void lightSwitchLogic::leaveSleepState() {
    if (btnInstructionPetS) btnInstructionPetS->setEnabled(false);
    if (mainButtonsLogicS) mainButtonsLogicS->onWakeUpClicked();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveStatesPet(kSleepState, 0);
}

void lightSwitchLogic::onWakeUpPetFromEnoughSleep() {
    cancelInvoke("delayedShowStats");
    invoke("delayedShowStats", kStatsDelay, [this] { delayedShowStats(); });
    endSheepGame();
    blockSwitchFor(kLightOnBlock);
    cancelInvoke("disableAnimator");
    invoke("disableAnimator", kAnimatorDelay, [this] { disableAnimator(); });
    showLight(true, "on");
    enableSleepTouchIfAsleep();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setLight(1);
    if (switchHousesLogicS) switchHousesLogicS->setClickableSwitcher(true);
    leaveSleepState();
    if (dogPlayLogicS) dogPlayLogicS->callWakeUpAfterSleep();
    if (sleepLogicS) sleepLogicS->sleepItemsOFF();
    cancelInvoke("delayedNormalcy");
    invoke("delayedNormalcy", kNormalcyDelay, [this] { delayedNormalcy(); });
}

void lightSwitchLogic::wakeUpPet() {
    if (switchHousesLogicS && !DogPlayLogic::tutorialRunning) switchHousesLogicS->setClickableSwitcher(true);
    leaveSleepState();
    // The share of the sleep done, read before the wake-up stops the countdown.
    const float share = sleepLogicS ? sleepLogicS->getPercentageSleep() : 0;
    if (dogPlayLogicS) dogPlayLogicS->callWakeUp();
    if (sleepLogicS) sleepLogicS->sleepItemsOFF();
    cancelInvoke("delayedNormalcy");
    invoke("delayedNormalcy", kNormalcyDelay, [this] { delayedNormalcy(); });
    if (!sleepLogicS) return;
    itemGains(sleepLogicS->getBlankedMaskInt(1), share);
    itemGains(sleepLogicS->getBlankedMaskInt(2), share);
}

void lightSwitchLogic::itemGains(int item, float share) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !statsLogicS) return;
    const ReturnInfo::ItemStats stats = hub->getItemsStats(item);
    statsLogicS->incrementStatForItemWakeUp(item,
                                            engine::Mathf::roundToInt(share * static_cast<float>(stats[0])),
                                            engine::Mathf::roundToInt(share * static_cast<float>(stats[1])));
}

void lightSwitchLogic::delayedNormalcy() {
    if (activateBreedTouchS) activateBreedTouchS->backToNormalTouch();
}

void lightSwitchLogic::delayedShowStats() {
    if (!statsLogicS || !sleepLogicS) return;
    statsLogicS->incrementStatForItem(sleepLogicS->getBlankedMaskInt(1));
    statsLogicS->incrementStatForItem(sleepLogicS->getBlankedMaskInt(2));
}

} // namespace paw
