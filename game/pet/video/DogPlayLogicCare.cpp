/*
 * Plays the care clips for food, water, teeth, fleas and shower, most of them as a lead-in, a loop
 * that waits for the player and a way back to idle. playCareLoop and playCareReturn record the
 * clip's start in setTime, which the button timers subtract, so the clip is started before the
 * button is made busy. One flag per loop tells callVideoToCancelMainBack which way out to play.
 * Completed care can also raise a stat, save a to-do and earn an achievement, while breaking off
 * skips those rewards.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/screen/ScaleSprite.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace paw {

namespace {
// Wide screens show the brushing without the tablet overlay.
constexpr float kTabletRatio = 1.6f;
constexpr float kShowerWhineDelay = 6;

// A ratio of 1.33 counts as a tablet, while 1.78 does not.
bool tabletScreen() {
    return SingletonClassLifecycle::getOrientationRatio < kTabletRatio;
}

// Without a hub the to-do is silently not saved.
void saveToDo(std::string_view key) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(key);
}
} // namespace

// ---- shared steps ----

void DogPlayLogic::playCareLoop(double leadInFrame, double loopStartFrame, double loopEndFrame) {
    // setTime has to hold the lead-in's start before actionButtonBusy runs, because that subtracts
    // it from the loop's start to get its delay.
    setTime = seekTime(leadInFrame);
    playLeadInThenLoop(setTime, seekTime(loopStartFrame), seekTime(loopEndFrame));
}

void DogPlayLogic::playCareReturn(double startFrame, double endFrame) {
    // actionButtonBusy2 measures the length of the way back from this value.
    setTime = seekTime(startFrame);
    playToIdle(setTime, seekTime(endFrame));
}

void DogPlayLogic::statGain(int stat) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->rpgStatShowAndSave(stat, 1);
}

// ---- food and water ----

void DogPlayLogic::goToFoodWaterAndLoopWait() {
    disableHeadBody();
    playCareLoop(standstartat, waitstartat, waitlength);
    // Lets the back button find the way out of this loop.
    foodWaterWaitLoop = true;
    isMain = false;
    shadowPerBreed("waitstand", "waitstandb");
    // Comes after playCareLoop because its delay depends on the times set there.
    actionButtonBusy();
}

void DogPlayLogic::stopLoopingVideoAndGoToFoodR() {
    playCareReturn(foodstartat, foodlength);
    isMain = false;
    // Holds the whining back until one second after the eating clip.
    whineAfter(foodstartat, foodlength);
    statGain(3);
    shadowPerBreed("food", "foodb");
    // During the tutorial the button is not given its busy look and timer here.
    if (!tutorialRunning) actionButtonBusy2();
    ReturnInfo::foodToRestore = false;
    saveToDo("foodch");
}

void DogPlayLogic::stopLoopingVideoAndGoToWaterR() {
    playCareReturn(waterstartat, waterlength);
    whineAfter(waterstartat, waterlength);
    shadowPerBreed("water", "waterb");
    saveToDo("waterch");
    // Food and water share this flag, so either one clears it.
    ReturnInfo::foodToRestore = false;
    statGain(5);
    actionButtonBusy2();
}

// The way out when nothing was served: it plays its own return clip and gives no stat and no
// to-do.
void DogPlayLogic::stopLoopingVideoGoFromWaitFoodToMain() {
    playCareReturn(waitPrekinstartat, waitPrekinlength);
    setShadowAnim("stoploopwait");
    actionButtonBusy2();
}

// ---- teeth ----

void DogPlayLogic::goToToothBrushLoop() {
    toothBrushLoop = true;
    if (tabletScreen()) {
        // The overlay is created on first use and then kept, so later brushings only switch it on
        // again.
        if (!TabletFixTooth) {
            if (TabletFixTooth_NOFF) TabletFixTooth = &world().instantiate(TabletFixTooth_NOFF);
        } else if (auto* overlay = TabletFixTooth->getComponent<engine::Animator>()) {
            // An "out" left over from the last brushing would send the overlay away as soon as it
            // appears.
            overlay->resetTrigger("out");
        }
        if (TabletFixTooth) TabletFixTooth->setActive(true);
    }
    playCareLoop(toothstartat, toothloopstartat, toothlooplength);
    isMain = false;
    setShadowAnim("waitstand");
    actionButtonBusy();
}

void DogPlayLogic::stopLoopingToothBrushGoToMain() {
    // The brushing aid leaves with the brushing, done as much as broken off.
    toothOverlayOut();
    playCareReturn(toothnazajstartat, toothnazajlength);
    whineAfter(toothnazajstartat, toothnazajlength);
    setShadowAnim("stoptooth");
    saveToDo("cleanteethch");
    actionButtonBusy2();
    callShowHideButtons->setActionToResetToothBrush();
    statGain(4);
    achievement(17);
}

// Breaking off uses a separate return clip and skips the to-do, stat and achievement of a finished
// brushing.
void DogPlayLogic::stopLoopingToothBrushGoToEndCancelIt() {
    toothOverlayOut();
    playCareReturn(toothnazajPrekinstartat, toothnazajPrekinlength);
    whineAfter(toothnazajPrekinstartat, toothnazajPrekinlength);
    setShadowAnim("stoptooth");
    actionButtonBusy2();
}

void DogPlayLogic::toothOverlayOut() {
    // The overlay exists only on tablet screens and only after a first brushing; in other cases
    // there is nothing to send away.
    if (!tabletScreen() || !TabletFixTooth) return;
    if (auto* overlay = TabletFixTooth->getComponent<engine::Animator>()) overlay->setTrigger("out");
}

// Drops the brushing state without playing a clip, so the caller decides what the video shows
// next.
void DogPlayLogic::resetVideoStateLikeToothbrushBug() {
    startGoToNewLoop = false;
    toothBrushLoop = false;
    toothOverlayOut();
}

// ---- fleas ----

void DogPlayLogic::goToFleaLoop() {
    // Starts only from idle; a request during another clip is dropped with no flag changed.
    if (!isInMainLoop()) return;
    apperalItemDown();
    fleaLoop = true;
    playCareLoop(Fleastartat, Flealoopstart, Flealooplength);
    isMain = false;
    setShadowAnim("flea");
}

void DogPlayLogic::stopLoopingFleaGoToMain() {
    playCareReturn(FleaEndStartAt, FleaEndLength);
    if (!tutorialRunning) switchHousesLogicS->setClickableSwitcher(true);
    fleaLoop = false;
    whineAfter(FleaEndStartAt, FleaEndLength);
    setShadowAnim("lay");
    // Only a flea game begun from the whining resets the button here. The mark is cleared first,
    // so it counts for one ending.
    if (!calledFromWhineFlee) return;
    calledFromWhineFlee = false;
    actionButtonResetFlee();
}

// ---- shower ----

void DogPlayLogic::goToShowerLoop() {
    dogReactsToTalkS->showerSayInstruct();
    showerLoop = true;
    // The touch area stays active through the sponge and water loops until disableShowerColliders.
    setBitmapsColiderShower();
    playCareLoop(showerspongestartat, showerspongeloopstartat, showerspongelooplength);
    isMain = false;
    setShadowAnim("shower");
    actionButtonBusy();
}

// setTime keeps the value from goToShowerLoop, since no button timer is started here.
void DogPlayLogic::showerDropsStart() {
    // No lead-in: the loop is entered at its start.
    playLeadInThenLoop(seekTime(showerwaterstartat), seekTime(showerwaterstartat),
                       seekTime(showerwaterlength));
}

void DogPlayLogic::showerDropsGoBackToSpongeLoop() {
    dogReactsToTalkS->showerSayMoreWater();
    // Enters the sponge loop at its start instead of replaying the lead-in, because the pet is
    // already in the shower.
    playLeadInThenLoop(seekTime(showerspongeloopstartat), seekTime(showerspongeloopstartat),
                       seekTime(showerspongelooplength));
}

void DogPlayLogic::stopLoopingShowrVideoAndGoToMain() {
    playCareReturn(showerstresestartat, showerstreselength);
    dogReactsToTalkS->delayedWhineSystem(kShowerWhineDelay);
    setShadowAnim("lay");
    // The button changes at once, while food and teeth wait for the return clip through
    // actionButtonBusy2.
    actionButtonToNormal();
    callShowHideButtons->setActionBtnIntToZero();
    disableShowerColliders();
}

void DogPlayLogic::setBitmapsColiderShower() {
    engine::GameObject* area = breed == petvideo::bordercolli ? borderShower.get()
                               : breed == petvideo::shibainu  ? shibaShower.get()
                                                              : nullptr;
    // Only two breeds have a shower area; for others nothing is activated.
    if (!area) return;
    area->setActive(true);
    if (auto* fit = area->getComponent<ScaleSprite>()) fit->ResizeMobile();
}

void DogPlayLogic::disableShowerColliders() {
    borderShower->setActive(false);
    shibaShower->setActive(false);
}

// ---- resets and cancel ----

void DogPlayLogic::resetDogFoodWaterLoop() {
    startAtAndGoToMainLoopBool = false;
    startGoToNewLoop = false;
    goToMainLoopGeneral = true;
}

// Also refreshes currentFrame, which holds seconds despite its name; without a player the last
// value is used. If the wait starts at 20 s, 19.9 gives false and 20 gives true.
bool DogPlayLogic::getfoodWaterWaitLoopBool() {
    if (videoPlayer()) currentFrame = videoPlayer()->time();
    return currentFrame >= seekTime(waitstartat);
}

void DogPlayLogic::actionButtonCallThisOnClickBack() {
    // With isSetNormal still true, the shower's immediate actionButtonToNormal could take its idle
    // branch.
    isSetNormal = false;
    callVideoToCancelMainBack();
}

// Plays at most one way out, checking shower, food, fleas and teeth in that order.
void DogPlayLogic::callVideoToCancelMainBack() {
    if (showerLoop)
        stopLoopingShowrVideoAndGoToMain();
    else if (foodWaterWaitLoop)
        stopLoopingVideoGoFromWaitFoodToMain();
    else if (fleaLoop)
        stopLoopingFleaGoToMain();
    else if (toothBrushLoop)
        stopLoopingToothBrushGoToEndCancelIt();
    // Cleared only after the choice above has read the flags; a second click then finds none set
    // and plays nothing.
    resetAllBoolsOnCancel();
}

bool DogPlayLogic::isFoodWait() const {
    // Both ends of the loop count as waiting: for a loop from 20 to 24 s, 20 and 24 are inside.
    return goToNewLoopFrameStartLoop <= currentFrame && currentFrame <= goToNewLoopFrameEndLoop &&
           !isInMainLoop();
}

void DogPlayLogic::resetAllBoolsOnCancel() {
    foodWaterWaitLoop = toothBrushLoop = fleaLoop = showerLoop = false;
}

void DogPlayLogic::checkIfTooMuchWaterLoo() {
    // The mark is used up before the game is asked for, so one mark leads to at most one request.
    if (!setHasPooLoo) return;
    setHasPooLoo = false;
    startPooOrLooGameIntent(1);
}

void DogPlayLogic::checkIfTooMuchFoodPoo() {
    // Shares its mark with checkIfTooMuchWaterLoo, so whichever check runs first takes it.
    if (!setHasPooLoo) return;
    setHasPooLoo = false;
    startPooOrLooGameIntent(2);
}

} // namespace paw
