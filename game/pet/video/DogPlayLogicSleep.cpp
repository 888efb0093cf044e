/*
 * Takes the pet from idle to its sleep pose and back. A sleep request either lets goToSleep play
 * the lying-down clip until it reaches sleepPauseTime, or jumps straight to the pose;
 * pauseVidDelay then freezes video and voice, starts the snoring and saves the pet as asleep.
 * Waking reverses the flags, stops the snoring and returns control to the main loop. The petting
 * flags double as the sleep stages, so a change to petting affects sleep as well.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/objects/World.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace paw {

namespace {
// Slot of the saved sleep state. sleepState in the startup code reads the same slot with a literal
// 1, so the two must change together.
constexpr int kSleepState = 1;
constexpr int kSleepAchievement = 11;
constexpr int kSleepBonusTask = 15;

SleepLogic* sleepLogic(engine::World& world) {
    return world.findObjectOfType<SleepLogic>();
}

// Plays the pet from its pose back to idle; the caller has saved it awake and says its line.
void wakeUp(DogPlayLogic& pet) {
    pet.sleepStartVid = pet.calledSleep = pet.goToSleepBool = false;
    if (SleepLogic* sleep = sleepLogic(pet.world())) sleep->stopsnoring();
    if (pet.videoPlayer()) pet.videoPlayer()->play();
    if (pet.audioPlayer) pet.audioPlayer->play();
    pet.starPetting = pet.starPettingStartAt = false;
    // These flags hand the pet back to the idle logic; they are set before cancelPettingPlugin so
    // that it runs with the awake state in place.
    pet.hasEndedPetting = pet.toMainLoop = pet.stopPettingNice = pet.hasComeToNice = pet.gardenStart = true;
    pet.cancelPettingPlugin();
}

void saveAsleep(bool asleep) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveStatesPet(kSleepState, asleep ? 1 : 0);
}
} // namespace

void DogPlayLogic::callGoToSleep() {
    sleepStartVid = true;
    // If the petting video has already started, the lead-in is skipped and the pet goes directly
    // to its pose.
    if (startedPetingVid) {
        goToSleepNowOnStart();
    } else {
        calledSleep = true;
        startAtAndGoToMainLoopBool = false;
        startAtAndGoToMainLoopEndFrame = seekTime(sleepPauseTime);
        stopPettingNice = hasComeToNice = false;
        // The home logic stops; the bedroom's garden-and-sleep logic plays on to the pose.
        videoPlayerPrepared = false;
        toMainLoop = false;
        // starPettingStartAt arms the first step of goToSleep, which does the seek and the sleep
        // line.
        starPetting = starPettingStartAt = true;
    }
    // Both paths come through here, so the achievement and daily task count on the request, before
    // the pet reaches the pose.
    achievement(kSleepAchievement);
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kSleepBonusTask);
}

// Meant to be called repeatedly while the pet falls asleep. starPettingStartAt lets the seek
// happen once, and starPettingStartAtLoop lets the pause happen once, when currentFrame reaches
// the pose.
void DogPlayLogic::goToSleep() {
    if (starPettingStartAt) {
        apperalItemDown();
        starPettingStartAt = false;
        dogReactsToTalkS->sleepZZZ();
        starPettingStartAtLoop = true;
        setTime = seekTime(touchbozanjestartat);
        seekVideoAndVoice(setTime);
    }
    if (currentFrame >= endTime(sleepPauseTime) && starPettingStartAtLoop) {
        starPettingStartAtLoop = false;
        pauseVidDelay();
    }
    if (hasComeToNice && stopPettingNice) cancelPettingPlugin();
}

void DogPlayLogic::goToSleepNowOnStart() {
    startAtAndGoToMainLoopBool = false;
    startAtAndGoToMainLoopEndFrame = seekTime(sleepPauseTime);
    calledSleep = true;
    stopPettingNice = hasComeToNice = toMainLoop = false;
    starPetting = true;
    dogReactsToTalkS->sleepZZZ();
    apperalItemDown();
    starPettingStartAt = false;
    starPettingStartAtLoop = true;
    goToSleepBool = true;
    seekVideo(seekTime(sleepPauseTime));
    // The video is already on the pose, so a short timer does the pausing instead of waiting for a
    // frame to be reached.
    invoke("pauseVidDelay", pauseVidDelaySeconds, [this] { pauseVidDelay(); });
    setShadowAnim("lay");
}

void DogPlayLogic::pauseVidDelay() {
    if (videoPlayer()) videoPlayer()->pause();
    pauseAudio();
    if (SleepLogic* sleep = sleepLogic(world())) sleep->startSnoring();
    // Saved only once the pet lies still; leaving before this point does not record it as asleep.
    saveAsleep(true);
    sleepStartVid = false;
}

// Does not pause the video or save anything itself; that follows from goToSleep when the pose is
// reached. Only the voice is silenced at once.
void DogPlayLogic::goToSleepNowOnStartREALstart() {
    dogReactsToTalkS->sleepZZZ();
    calledSleep = true;
    toMainLoop = false;
    apperalItemDown();
    starPettingStartAt = false;
    starPettingStartAtLoop = true;
    goToSleepBool = true;
    // A tenth of a second before the pose: the sleep step pauses on it.
    seekVideo(endTime(sleepPauseTime) - extraTime);
    pauseAudio();
}

void DogPlayLogic::callWakeUp() {
    wakeUp(*this);
    dogReactsToTalkS->wakeupSay();
}

void DogPlayLogic::callWakeUpAfterSleep() {
    wakeUp(*this);
    dogReactsToTalkS->wakeupSayAfterSleep();
}

// Changes flags only: sleep and petting go off, idle goes on. Video, snoring and the saved sleep
// state are not touched here.
void DogPlayLogic::sleepResetOnPuzzle() {
    starPetting = starPettingStartAt = startAtAndGoToMainLoopBool = starPettingStartAtLoop = false;
    startedPetingVid = sleepStartVid = calledSleep = goToSleepBool = false;
    stopPettingNice = hasComeToNice = starPettingStartLooping = false;
    hasEndedPetting = toMainLoop = isMain = true;
}

// Narrower than sleepResetOnPuzzle: toMainLoop and hasEndedPetting keep their values, so this
// alone does not send the pet back to idle.
void DogPlayLogic::setCalledSleepToFalseFixRandomE() {
    calledSleep = starPetting = starPettingStartAt = stopPettingNice = hasComeToNice = false;
}

} // namespace paw
