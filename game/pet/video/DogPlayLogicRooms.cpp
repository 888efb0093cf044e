/*
 * Switches the pet between its idle loops when the room changes, an ad ends, or a puzzle or crane
 * game takes over. The methods share one set of flags and bounds: videoPlayerPrepared, gardenStart
 * and toMainLoop say which logic drives playback, while mainloopstartat and defStartLoop hold the
 * start times. A loop is started by setting flags and bounds first, then seeking video and voice,
 * then choosing the shadow. Delayed work is queued under a string name and cancelled by that same
 * name, so a renamed timer must be renamed in both places.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace paw {

namespace {
constexpr int kBedroom = 3;
constexpr int kOutdoors = 6;
constexpr float kResumeDelay = 0.5f;
constexpr float kSnackDelay = 0.6f;
constexpr float kXpCheckDelay = 0.7f;
constexpr std::string_view kMiniGameChoice = "MiniGameChoice_NOFF";
} // namespace

// ---- room loops ----

void DogPlayLogic::stopGardenLoop() {
    // A pauseAudio still waiting from earlier would silence the voice after the main loop has
    // taken over.
    cancelInvoke("pauseAudio");
    setTimesForPets();
    gardenStart = false;
    videoPlayerPrepared = true;
    toMainLoop = true;
    // The bounds are converted before isInMainLoop is asked, so the test and the seeks below work
    // with the pet's main loop, not the garden's.
    convertMainLoopBounds();
    // Already idling: the pet keeps playing where it is.
    if (isInMainLoop()) return;
    audioPlayer->play();
    seekAudio(static_cast<float>(mainloopstartat));
    seekVideo(mainloopstartat);
    setShadowAnim("lay");
}

// Makes the default loop the main loop. currentFrame is moved to the new start along with the
// bounds, so code that reads it before the next update already sees the pet at that position.
void DogPlayLogic::gardenStartAsMainTest() {
    bedroomIs = false;
    startGoToNewLoop = false;
    goToMainLoopGeneral = false;
    startAtAndGoToMainLoopBool = false;
    starPetting = false;
    videoPlayerPrepared = true;
    mainloopstartat = defStartLoop = currentFrame = seekTime(defaultstart);
    seekVideo(mainloopstartat);
    mainlooplength = seekTime(defaultlength);
    setShadowAnim(roomPosition() == kOutdoors ? "outdoors" : "sit");
    toMainLoop = true;
}

// Hands playback to the garden logic: videoPlayerPrepared goes false and gardenStart true, the
// reverse of stopGardenLoop. The garden times are set before the default start and length are
// converted into loop bounds.
void DogPlayLogic::startGardenLoop() {
    videoPlayerPrepared = false;
    bedroomIs = false;
    startAtAndGoToMainLoopBool = false;
    toMainLoop = true;
    gardenStart = true;
    setvideotimesGarden();
    defStartLoop = seekTime(defaultstart);
    defLengthLoop = seekTime(defaultlength);
    seekVideoAndVoice(defStartLoop);
    setShadowAnim("sit");
}

// Uses the same flag pair as the garden loop, plus bedroomIs, but takes its bounds from the main
// loop times. Flags and bounds are updated even when the pet is already idling; only the seeks and
// the shadow are skipped then, so the picture does not jump.
void DogPlayLogic::startBedroomLoop() {
    setTimesForPets();
    if (!audioPlayer->isPlaying()) audioPlayer->play();
    videoPlayerPrepared = false;
    bedroomIs = true;
    toMainLoop = true;
    gardenStart = true;
    defStartLoop = seekTime(mainloopstartat);
    defLengthLoop = seekTime(mainlooplength);
    // This overwrites mainloopstartat with its own converted value. setTimesForPets therefore has
    // to run first, as it does above, or a second call would convert a time that is already
    // converted.
    mainloopstartat = defStartLoop;
    if (isInMainLoop()) return;
    seekVideo(defStartLoop);
    seekAudio(static_cast<float>(defStartLoop));
    setShadowAnim("lay");
}

void DogPlayLogic::startBedroomLoopONSTART() {
    startBedroomLoop();
    hasEndedPetting = false;
    starPetting = true;
    calledSleep = true;
    enableBackgroundMesh();
    // Repeated here because startBedroomLoop returns before its own shadow call when the pet is
    // already in the main loop.
    setShadowAnim("lay");
}

// ---- ads ----

void DogPlayLogic::pauseVideoPlayForAdds() {
    // With the flag down, the home logic does not go on steering a video that is paused.
    videoPlayerPrepared = false;
    if (videoPlayer()) videoPlayer()->pause();
    pauseAudio();
}

// Picks the resume path by room. Outdoors restarts the garden loop, the bedroom restarts its own
// loop only for an awake pet, and the other rooms carry on from where the video stopped.
void DogPlayLogic::resumeVideoPlayForAdds() {
    if (inOutdoorRoom()) {
        resumeVideoPlayForAddsGarden();
    } else if (roomPosition() == kBedroom) {
        // A sleeping pet stays paused on its sleep pose.
        if (!isPetAwake()) return;
        // A running crane game keeps its own state, so the loop is not restarted under it, though
        // the video still plays. A missing cancelMiniGameS counts as no crane game.
        if (!cancelMiniGameS || !cancelMiniGameS->isCraneGameRunning()) startBedroomLoop();
        if (videoPlayer()) videoPlayer()->play();
    } else {
        playBackVidAfterAds();
        callAfterAddsToCancelStuff();
    }
}

void DogPlayLogic::resumeVideoPlayForAddsGarden() {
    startWhineSystem();
    videoPlayerPrepared = true;
    if (videoPlayer()) videoPlayer()->play();
    startGardenLoop();
    callAfterAddsToCancelStuff();
}

void DogPlayLogic::resumeVideoPlayForAddsDELAYED() {
    // Cancelling first restarts the delay. Two calls 0.2 seconds apart lead to one resume, 0.7
    // seconds after the first call, not two.
    cancelInvoke("resumeVideoPlayForAdds");
    invoke("resumeVideoPlayForAdds", kResumeDelay, [this] { resumeVideoPlayForAdds(); });
}

void DogPlayLogic::playBackVidAfterAds() {
    startWhineSystem();
    // The bedroom loop runs with this flag false, so it is left alone there.
    if (roomPosition() != kBedroom) videoPlayerPrepared = true;
    if (videoPlayer()) videoPlayer()->play();
    // Restarted from the video's time, so the voice is audible again and in step.
    audioPlayer->setTime(videoPlayer() ? videoPlayer()->time() : 0.0);
    audioPlayer->stop();
    audioPlayer->play();
    audioPlayer->setVolume(1);
}

void DogPlayLogic::callAfterAddsToCancelStuff() {
    cancelInvoke("actionButtonResetWelcome");
    cancelInvoke("delayCall");
    // The button is reset only while the pet idles; during another clip it keeps its present
    // state.
    if (isInMainLoop()) actionButtonResetAfterAdds();
}

// Forces a return to idle from whatever clip was playing. The pending loop changes are cleared and
// resetAllBoolsOnCancel runs before toMainLoop is set, so nothing in that reset can undo it. Video
// and voice are then sent together to mainloopstartat.
void DogPlayLogic::afterAddsReturnMainLoop() {
    startAtAndGoToMainLoopBool = false;
    startGoToNewLoop = false;
    goToMainLoopGeneral = false;
    resetAllBoolsOnCancel();
    startWhineSystem();
    count = 0;
    toMainLoop = true;
    if (roomPosition() != kBedroom) videoPlayerPrepared = true;
    if (videoPlayer()) videoPlayer()->play();
    audioPlayer->play();
    seekVideoAndVoice(mainloopstartat);
    startApparelLoop();
    if (!inOutdoorRoom()) setShadowAnim("lay");
}

void DogPlayLogic::giveSnackDelayed() {
    invoke("delaySnackDo", kSnackDelay, [this] { delaySnackDo(); });
}

void DogPlayLogic::delaySnackDo() {
    callShowHideButtons->snackCallFromAdsNew();
}

// ---- puzzle and random events ----

void DogPlayLogic::backToMainFromPuzzle() {
    // Outdoors the main loop is not forced; only the level check below is queued.
    if (!inOutdoorRoom()) afterAddsReturnMainLoop();
    // Replaces a check that is still waiting, so coming back twice within 0.7 seconds gives one
    // level check.
    cancelInvoke("delayedCheckXp");
    invoke("delayedCheckXp", kXpCheckDelay, [this] {
        if (GameManager::Instance()) GameManager::Instance()->NewLevelCheck();
        if (engine::GameObject* choice = world().find(kMiniGameChoice)) choice->setActive(false);
    });
}

void DogPlayLogic::stopAperalAnimPuzzle() {
    apperalAnimatorS->stopAperralHideEverything();
}

void DogPlayLogic::apperalItemDownRandom() {
    stopAperalAnimPuzzle();
}

void DogPlayLogic::backToStartAperalAnimRandomEvents() {
    apperalAnimatorS->startApperalShowEverything();
}

void DogPlayLogic::startAperalAnimPuzzle() {
    // Sleep is tested before the room, so a sleeping pet takes the first path wherever it is.
    if (!isPetAwake())
        apperalAnimatorS->startApperalShowEverythingFromPuzzleSleep();
    else if (!inOutdoorRoom())
        apperalAnimatorS->startApperalShowEverything();
    else
        apperalAnimatorS->apperalRestartOnSwitchHouses();
}

void DogPlayLogic::restartApperalPuzzle() {
    resetAllBoolsOnCancel();
    for (engine::Animator* upDown : {hatUpDownAnimator.get(), GlassesUpDownAnimator.get()}) {
        // Both triggers are cleared first, so a down left over from before the puzzle cannot play
        // after the up.
        upDown->resetTrigger("down");
        upDown->resetTrigger("up");
        upDown->setTrigger("up");
    }
    for (engine::Animator* base : {hatAnimatorBase.get(), GlassesAnimatorBase.get()}) {
        base->setBool("jump", false);
        base->setBool("down", false);
    }
    cloudyHold->setTrigger("out");
    cloudyHold->gameObject().setActive(false);
}

// ---- crane game and room change ----

void DogPlayLogic::cancelInvokesForCraneGame() {
    goToMainLoopGeneral = false;
    cancelInvoke("actionButtonResetWelcome");
}

void DogPlayLogic::disableHeadBodyForCrane() {
    disableHeadBody();
    // An enableHeadBody queued before the game would switch the touch areas back on in the middle
    // of it.
    cancelInvoke("enableHeadBody");
    cancelInvoke("actionButtonResetWelcome");
    cancelInvoke("actionButtonResetInMain");
}

void DogPlayLogic::cancelInvokesButttons() {
    cancelInvoke("actionButtonResetWelcome");
    cancelInvoke("actionButtonResetInMain");
}

// Drops timers queued in the room just left, which would otherwise fire in the new one.
void DogPlayLogic::resetThisAfterSwitchHouse() {
    cancelInvoke("SnackXp");
    cancelInvoke("delayCall");
    cancelInvoke("actionButtonToNormal");
}

void DogPlayLogic::resetToyzTalkHouses() {
    dogReactsToTalkS->setWhineEnableAgainAfterHouseIfToyz();
}

// ---- focus ----

void DogPlayLogic::onApplicationFocus(bool focus) {
    if (!focus) return;
    // Counted before the busy test, so a focus gained during a tutorial or event counts too. The
    // first gain brings the count to 1 and unlocks nothing; from the second on, an idle pet with
    // nothing else running gets the house switcher back.
    ++countFocus;
    const bool busy = tutorialRunning || poopyGameHave != 0 || gardenLogicS->isMovieRunning() ||
                      randomEventsLogicS->randomEventRunning ||
                      disciplineTimeGamesS->shouldStartDisciplineGame();
    if (busy) return;
    if (isInMainLoop() && countFocus >= 2) switchHousesLogicS->setClickableSwitcher(true);
}

} // namespace paw
