/*
 * Runs the bedroom light and, through it, the pet's sleep. A press passes the checks in onClick
 * and reaches onClickLogicDo, which sends the pet to sleep, turns the light back on or refuses.
 * The hub holds the light and sleep states; isLightOn and isSleeping are copies that can be out of
 * date until readStored runs again. There are two ways to wake: onWakeUpPetFromEnoughSleep also
 * turns the light on and later reports both items without a share, while wakeUpPet scales their
 * gains by the part of the sleep done.
 */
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
// Seconds the switch ignores presses after the light goes off and after it comes on.
constexpr float kSleepPressBlock = 1, kLightOnBlock = 3;
constexpr float kAnimatorDelay = 0.2f, kNormalcyDelay = 1, kStatsDelay = 0.5f;

// Null outside a tutorial, even when a StartTutorial exists.
StartTutorial* runningTutorial() {
    StartTutorial* tutorial = StartTutorial::current();
    return DogPlayLogic::tutorialRunning ? tutorial : nullptr;
}
} // namespace

// What is listed here is used without a null check; windowShowAdds_NOFF is left out and tested
// before use.
void lightSwitchLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("activateBreedTouchS", activateBreedTouchS);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("sleepLogicS", sleepLogicS);
    needs.need("selectItemsLogicS", selectItemsLogicS);
    needs.need("statsLogicS", statsLogicS);
    needs.need("btnInstructionPetS", btnInstructionPetS);
    needs.need("lightEffect", lightEffect);
    needs.need("switchImage", switchImage);
    needs.need("switchSound", switchSound);
    needs.need("failSound_NOFF", failSound_NOFF);
    needs.need("helpSystemObject", helpSystemObject);
}

void lightSwitchLogic::readStored() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub the pet counts as awake and the light as on.
    isSleeping = hub ? hub->getStatesPet(kSleepState) : 0;
    isLightOn = hub ? hub->isLightOn() : 1;
}

void lightSwitchLogic::showLight(bool on, std::string_view trigger) {
    // A trigger left over from an earlier press would switch the light back.
    for (const char* t : {"on", "off", "don", "doff"})
        lightEffect->resetTrigger(t);
    lightEffect->setTrigger(trigger);
    switchImage->setSprite(on ? ON : OFF);
}

void lightSwitchLogic::start() {
    // The names must be set before showLight runs, and onEnable takes an empty ON as the sign that
    // this has not happened yet.
    ON = std::string(onPicture);
    OFF = std::string(offPicture);
    readStored();
    if (isLightOn == 1) {
        if (isSleeping == 1) {
            mainButtonsLogicS->onSleepClicked();
            sleepLogicS->sleepItemsONstart();
            // A pet asleep in a lit room can be poked awake, so its touch is enabled; asleep in
            // the dark, further down, it gets no touch at all.
            activateBreedTouchS->enableTouchForSleep();
        }
        showLight(true, "don");
        return;
    }
    if (isSleeping == 1) {
        activateBreedTouchS->disableAllTouch();
        mainButtonsLogicS->onSleepClicked();
        sleepLogicS->sleepItemsONstart();
    }
    cancelInvoke("disableAnimator");
    invoke("disableAnimator", kAnimatorDelay, [this] { disableAnimator(); });
    showLight(false, "doff");
}

void lightSwitchLogic::onEnable() {
    goingToSleep = false;
    if (ON.empty()) return; // the first frame sets the light up
    readStored();
    // "don" and "doff" restore a stored state; "on" and "off" go with a change of the light.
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
    // An earlier timer would end the new block too soon: with 1 second set at 0 and 3 seconds set
    // at 0.5, the switch would open at 1 instead of 3.5.
    cancelInvoke("resetButton");
    invoke("resetButton", seconds, [this] { resetButton(); });
}

void lightSwitchLogic::onClick() {
    // The switch hangs in the bedroom.
    if (!switchClickable || switchHousesLogicS->position != kBedroom) return;
    if (DogPlayLogic::tutorialRunning) {
        StartTutorial* tutorial = runningTutorial();
        ReturnInfo* hub = ReturnInfo::Instance();
        if (!tutorial || !hub) return;
        // Asked of the hub, because isLightOn is not refreshed until onClickLogicDo.
        const bool lightOn = hub->isLightOn() == 1;
        const bool idle = dogPlayLogicS->isPetAwake() && dogPlayLogicS->isInMainLoop();
        // Two presses count in the tutorial: lights out at step 90 with an awake, idle pet, and
        // lights on at step 92. Any other press is ignored, so the light cannot get ahead of the
        // tutorial.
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
    // Goes by the last readStored, so a state saved to the hub since then is not seen.
    if (isSleeping == 1) activateBreedTouchS->enableTouchForSleep();
}

void lightSwitchLogic::endSheepGame() {
    sleepLogicS->setSheepOFF();
    randomEventsLogicS->onSheepGameSleepOFFlightsOFF();
}

void lightSwitchLogic::onClickLogicDo() {
    readStored();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // Either sign of sleep is enough: the stored state or what dogPlayLogicS reports.
    const bool asleep = isSleeping == 1 || !dogPlayLogicS->isPetAwake();
    const bool idle = dogPlayLogicS->isInMainLoop();
    // Lights out needs a pet that is awake and idle. A sleeping pet brings up the help, a busy one
    // the fail sound, and both happen when both hold.
    if (isLightOn == 1 && (asleep || !idle)) {
        enableSleepTouchIfAsleep();
        if (asleep) showWakeMeUp();
        if (!idle) {
            spdlog::info("lightSwitchLogic.onClickLogicDo: the pet is busy; the light stays on");
            failSound_NOFF->setActive(true);
        }
        if (windowShowAdds_NOFF) windowShowAdds_NOFF->setActive(false);
        return;
    }
    if (isLightOn == 1) {
        goingToSleep = true;
        blockSwitchFor(kSleepPressBlock);
        switchHousesLogicS->setClickableSwitcher(false);
        selectItemsLogicS->hideItemSelectorNOW();
        mainButtonsLogicS->onSleepClicked();
        sleepLogicS->sleepItemsON();
        activateBreedTouchS->disableAllTouch();
        showLight(false, "off");
        hub->setLight(0);
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
        dogPlayLogicS->callGoToSleep();
    } else {
        // Turning the light on asks nothing of the pet: it may sleep on in the light, and its
        // sleep touch is then enabled.
        goingToSleep = false;
        endSheepGame();
        blockSwitchFor(kLightOnBlock);
        cancelInvoke("disableAnimator");
        invoke("disableAnimator", kAnimatorDelay, [this] { disableAnimator(); });
        showLight(true, "on");
        enableSleepTouchIfAsleep();
        hub->setLight(1);
    }
    switchSound->play();
    if (windowShowAdds_NOFF) windowShowAdds_NOFF->setActive(false);
}

void lightSwitchLogic::showWakeMeUp() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // A missing hub counts as light on. In the dark only the help comes up, with its other page,
    // and the instruction button is left as it was.
    const bool lightOn = !hub || hub->isLightOn() == 1;
    if (lightOn) {
        btnInstructionPetS->testThis = wakeUpHint;
        btnInstructionPetS->setEnabled(true);
    }
    helpSystemObject->setActive(true);
    if (auto* help = helpSystemObject->getComponent<HelpSystem>())
        help->showHelp(lightOn ? wakeUpHelp : lightsOffHelp);
}

// What both wake-ups share once the pet is up.
void lightSwitchLogic::leaveSleepState() {
    btnInstructionPetS->setEnabled(false);
    mainButtonsLogicS->onWakeUpClicked();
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
    switchHousesLogicS->setClickableSwitcher(true);
    leaveSleepState();
    dogPlayLogicS->callWakeUpAfterSleep();
    sleepLogicS->sleepItemsOFF();
    cancelInvoke("delayedNormalcy");
    invoke("delayedNormalcy", kNormalcyDelay, [this] { delayedNormalcy(); });
}

void lightSwitchLogic::wakeUpPet() {
    // In a tutorial the room switcher is left as it is.
    if (!DogPlayLogic::tutorialRunning) switchHousesLogicS->setClickableSwitcher(true);
    leaveSleepState();
    // The share of the sleep done, read before the wake-up stops the countdown.
    const float share = sleepLogicS->getPercentageSleep();
    dogPlayLogicS->callWakeUp();
    sleepLogicS->sleepItemsOFF();
    cancelInvoke("delayedNormalcy");
    // Normal touch returns 1 second after the wake-up; a further wake-up call restarts that wait.
    invoke("delayedNormalcy", kNormalcyDelay, [this] { delayedNormalcy(); });
    itemGains(sleepLogicS->getBlankedMaskInt(1), share);
    itemGains(sleepLogicS->getBlankedMaskInt(2), share);
}

void lightSwitchLogic::itemGains(int item, float share) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const ReturnInfo::ItemStats stats = hub->getItemsStats(item);
    // Only the first two stats are scaled: with a share of 0.25 and stats of 20 and 8, the item
    // gives 5 and 2.
    statsLogicS->incrementStatForItemWakeUp(item,
                                            engine::Mathf::roundToInt(share * static_cast<float>(stats[0])),
                                            engine::Mathf::roundToInt(share * static_cast<float>(stats[1])));
}

void lightSwitchLogic::delayedNormalcy() {
    activateBreedTouchS->backToNormalTouch();
}

void lightSwitchLogic::delayedShowStats() {
    // No share is passed, unlike in itemGains, since this follows a sleep that ran to its end.
    statsLogicS->incrementStatForItem(sleepLogicS->getBlankedMaskInt(1));
    statsLogicS->incrementStatForItem(sleepLogicS->getBlankedMaskInt(2));
}

} // namespace paw
