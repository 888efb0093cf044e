/*
 * Runs petting as a small state machine: a lead-in, a loop that repeats while the petting lasts,
 * and a way out to idle. startPettingVoids arms it, and startPettingTest2 or startPettingTutorial
 * then advance it step by step through pettingFrame. cancelPettingLoop only asks for the end,
 * while cancelPettingPlugin carries it out and clears the flags.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

namespace {
constexpr int kPettingTutorialStep = 8;
constexpr int kPettingBonusTask = 12;
constexpr float kTutorialAdvanceDelay = 2;
constexpr std::string_view kInteractToDo = "interactwithyourpetch";

bool tutorialAtPettingStep() {
    StartTutorial* t = StartTutorial::current();
    return DogPlayLogic::tutorialRunning && t && t->position == kPettingTutorialStep;
}

// The lines of petting keep quiet during the tutorial and while the pet is about to whine anyway.
bool pettingLinesAllowed() {
    return !DogPlayLogic::tutorialRunning && !DogReactsToTalk::startWhineSystem;
}
} // namespace

bool DogPlayLogic::randomlyDo(int limit, int size) {
    // A higher limit makes a yes rarer: with a limit of 3, a draw of 2 gives false and a draw of 3
    // gives true.
    return engine::Random::range(0, size) >= limit;
}

void DogPlayLogic::startPettingVoids() {
    startedPetingVid = true;
    // A pending return to idle is dropped, so that it cannot cut into the petting.
    startAtAndGoToMainLoopBool = false;
    toMainLoop = false;
    starPetting = starPettingStartAt = true;
    isMain = false;
    hasComeToNice = false;
    if (randomlyDo(3, 6)) dogReactsToTalkS->pettingReactionSay();
}

void DogPlayLogic::startPettingTest2() {
    pettingFrame(true);
}

void DogPlayLogic::startPettingTutorial() {
    pettingFrame(false);
}

// The petting step; without its extras it has no lines, achievement, daily bonus nor stop test.
void DogPlayLogic::pettingFrame(bool extras) {
    // Runs once per petting, because the flag that opens it is cleared inside and hands over to
    // the lead-in flag.
    if (starPettingStartAt) {
        if (extras && pettingLinesAllowed()) dogReactsToTalkS->pettingReactionSay();
        apperalItemDown();
        starPettingStartAt = false;
        starPettingStartAtLoop = true;
        setTime = seekTime(touchbozanjestartat);
        seekVideoAndVoice(setTime);
        if (extras) pettingStartExtras();
    }
    if (currentFrame >= endTime(touchbozanjelength) && starPettingStartAtLoop) {
        // A stop asked for during the lead-in goes straight to the way out and skips the loop.
        if (extras && stopPettingNice) {
            cancelPettingPlugin();
        } else {
            starPettingStartAtLoop = false;
            starPettingStartLooping = true;
            setTime = seekTime(touchbozanjeloopstart);
            seekVideoAndVoice(setTime);
        }
        hasComeToNice = true;
    }
    // Repeats the loop by jumping back to its start each time its end is reached.
    if (currentFrame >= endTime(touchbozanjelooplength) && starPettingStartLooping)
        seekVideoAndVoice(seekTime(touchbozanjeloopstart));
    // The stop waits for hasComeToNice: asked for at 1 s of a 3 s lead-in, it takes effect only
    // once the lead-in is over.
    if (extras && hasComeToNice && stopPettingNice) cancelPettingPlugin();
}

void DogPlayLogic::pettingStartExtras() {
    if (!tutorialRunning) achievement(7);
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kPettingBonusTask);
    if (!tutorialAtPettingStep()) return;
    cancelInvoke("delaySetTutorialAdvanceOnPetting");
    invoke("delaySetTutorialAdvanceOnPetting", kTutorialAdvanceDelay, [] {
        // Tested again after the 2 s, because the tutorial may have moved on or ended meanwhile
        // and a second advance would skip a step.
        if (tutorialAtPettingStep()) StartTutorial::current()->tutorialPositions(0);
    });
}

void DogPlayLogic::cancelPettingLoop() {
    // Only a request; pettingFrame acts on it when run with its extras.
    stopPettingNice = true;
    if (randomlyDo(3, 6)) dogReactsToTalkS->whyDidUstop();
}

void DogPlayLogic::cancelPettingPlugin() {
    starPetting = starPettingStartAt = starPettingStartAtLoop = starPettingStartLooping = false;
    playOnceThenIdle(seekTime(touchbozanjenazajstartat), seekTime(touchbozanjenazajlength));
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(kInteractToDo);
    // The request is used up here; left set, it would end the next petting right after its
    // lead-in.
    stopPettingNice = hasComeToNice = false;
    isMain = false;
    if (pettingLinesAllowed()) dogReactsToTalkS->whyDidUstop();
}

void DogPlayLogic::cancelPettingLoopTutorial() {
    // Ends at once, since the tutorial's petting steps ignore stopPettingNice.
    if (starPetting) cancelPettingPlugin();
}

// Clears the petting state without a return clip, a to-do or a line, unlike cancelPettingPlugin.
void DogPlayLogic::callToResetPetting() {
    startedPetingVid = false;
    hasEndedPetting = true;
    stopPettingNice = false;
    starPetting = starPettingStartAt = starPettingStartAtLoop = starPettingStartLooping = false;
}

} // namespace paw
