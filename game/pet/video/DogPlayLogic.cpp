/*
 * Plays the pet as stretches of one video, steering the playhead by comparing its time with stored
 * bounds on each update. The play methods set flags and bounds and seek; later updates tick the
 * player, refresh currentFrame and run the checks that loop a stretch or return to idle. A
 * prepared video gets the main checks, otherwise garden mode gets its own. currentFrame and the
 * bounds compared with it are in seconds, despite names that say frame.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoEvent.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr int kOutdoors = 6;
constexpr int kGarden = 7;

// "Audio/OneVoice" names the clip "OneVoice" of the sound service's Audio folder.
std::string_view clipName(std::string_view resource) {
    constexpr std::string_view folder = "Audio/";
    // The result is a view into the argument, so it must not outlive those characters; a name
    // without the folder comes back whole.
    return resource.starts_with(folder) ? resource.substr(folder.size()) : resource;
}
} // namespace

// Defined here because player_ is a unique_ptr to a type the header just forward-declares, and
// destroying it needs the full type.
DogPlayLogic::DogPlayLogic() = default;

DogPlayLogic::~DogPlayLogic() {
    // The surface may go first when the scene is torn down.
    if (videoSurface && videoSurface->source() == player_.get()) videoSurface->setSource(nullptr);
}

void DogPlayLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("audioPlayer", audioPlayer);
    needs.need("videoSurface", videoSurface);
    needs.need("touchDisable", touchDisable);
    needs.need("DogShadow", DogShadow);
    needs.need("hatUpDownAnimator", hatUpDownAnimator);
    needs.need("hatAnimatorBase", hatAnimatorBase);
    needs.need("GlassesUpDownAnimator", GlassesUpDownAnimator);
    needs.need("GlassesAnimatorBase", GlassesAnimatorBase);
    needs.need("cloudyHold", cloudyHold);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("callShowHideButtons", callShowHideButtons);
    needs.need("cancelMiniGameS", cancelMiniGameS);
    needs.need("apperalAnimatorS", apperalAnimatorS);
    needs.need("activateBreedTouchS", activateBreedTouchS);
    needs.need("onStartVideoShowS", onStartVideoShowS);
    needs.need("gardenLogicS", gardenLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("disciplineTimeGamesS", disciplineTimeGamesS);
    needs.need("poopGameObject", poopGameObject);
    needs.need("borderShower", borderShower);
    needs.need("shibaShower", shibaShower);
    needs.need("actionButton", actionButton);
    needs.need("NewPetTrans_NOFF", NewPetTrans_NOFF);
    needs.need("backgroundMeshVideo", backgroundMeshVideo);
    needs.need("DayShowIntro", DayShowIntro);
    needs.need("switcherTable", switcherTable);
    needs.need("plsRateUsObject", plsRateUsObject);
    needs.need("looGame_NOFF", looGame_NOFF);
    needs.need("introHides", introHides);
    needs.need("statsLogicS", statsLogicS);
    needs.need("tutorialLogicS", tutorialLogicS);
    needs.need("scaleObjectToFullScreenVidS", scaleObjectToFullScreenVidS);
}

void DogPlayLogic::start() {
    NormalS = MainButtonsLogic::actionbtn;
    BusyS = MainButtonsLogic::busyicon;
    goBack = goBackSprite;
    setTimesForPets();
    setvideotimesGarden();
    // Reads the loop bounds as frame numbers, so the tables must be filled first and the bounds
    // not yet converted to seconds.
    mainLoopLimitFrame =
        (mainloopstartat * onFrameTime + extraTime) + (extraTime + mainlooplength * onFrameTime);
    firstFrameStartUp();
}

void DogPlayLogic::update() {
    if (!player_) return;
    // The video runs on game time, so a paused game holds it.
    player_->tick(engine::Time::deltaTime());
    // When both flags are set the prepared branch wins; when neither is, currentFrame keeps its
    // last value.
    if (videoPlayerPrepared) {
        currentFrame = player_->time();
        onUpdateLogic();
    } else if (gardenStart) {
        currentFrame = player_->time();
        onUpdateLogicGardenAndSleep();
    }
}

// ---- media and events ----

std::unique_ptr<platform::VideoPlayer> DogPlayLogic::openBreedVideo(bool secondBreed) {
    return device::openVideo(secondBreed ? secondBreedVideo : firstBreedVideo, {},
                             secondBreed ? device::VideoFolder::dataFolder : device::VideoFolder::packagedAssets,
                             petvideo::lengthSeconds(secondBreed ? 1 : 0));
}

void DogPlayLogic::loadRightVideo() {
    const bool second = breed == petvideo::shibainu;
    // Detached first, because assigning player_ below destroys the old player the surface may
    // still show.
    videoSurface->setSource(nullptr);
    player_ = openBreedVideo(second);
    player_->events.connect(*this, [this](const platform::VideoEvent& event) { OnVideoEvent(event); });
    videoSurface->setSource(player_.get());
    audioPlayer->setClip(
        platform::AudioSourceComponent::loadClip(clipName(second ? secondBreedVoice : firstBreedVoice)));
    if (dogSfxon) audioPlayer->play();
}

void DogPlayLogic::OnVideoEvent(const platform::VideoEvent& event) {
    using Kind = platform::VideoEvent::Kind;
    if (event.kind == Kind::Prepared) {
        onVideoReady();
    } else if (event.kind == Kind::Error) {
        spdlog::warn("DogPlayLogic.OnVideoEvent: the {} video failed: {}", breed, event.message);
        // Analytics is skipped without a CloudGet instance, but the player still gets the error
        // message.
        if (CloudGet::instance)
            CloudGet::instance->sendAnalyticsEvent(videoErrorEvent, platform::videoErrorName(event.error), 0);
        onStartVideoShowS->onVideoErrorShowMessage();
    }
}

// ---- per frame ----

void DogPlayLogic::onUpdateLogic() {
    // isSetNormal makes this a one-time reset: whoever wants the button restored clears it, and
    // the next update with the idle loop on does the work.
    if (!isSetNormal && toMainLoop) {
        isSetNormal = true;
        actionButtonResetInMain();
    }
    // The checks share the currentFrame read before them, so a seek in one isn't seen by the next.
    // The idle check comes first: after a later check turns toMainLoop on, it would otherwise
    // compare the old time and could seek again at once.
    mainLoopOnUpdatePlugin();
    startLoopingVideo();
    goToMainLoopGeneralVoid();
    startAtAndGoToMainLoop();
    if (starPetting) {
        hasEndedPetting = false;
        startPettingTest2();
    }
}

void DogPlayLogic::onUpdateLogicGardenAndSleep() {
    if (currentFrame >= defLengthLoop && toMainLoop) {
        seekVideoAndVoice(defStartLoop);
        isMain = true;
        startedPetingVid = false;
        setShadowAnim("sit");
    }
    if (starPetting) {
        hasEndedPetting = false;
        // Sleep uses the same starPetting signal as petting, and calledSleep decides which of the
        // two runs.
        if (calledSleep)
            goToSleep();
        else
            startPettingTest2();
    }
    startAtAndGoToMainLoop();
}

void DogPlayLogic::mainLoopOnUpdatePlugin() {
    // mainlooplength is the loop's end time, not a duration, and must already be in seconds here.
    if (currentFrame < mainlooplength || !toMainLoop) return;
    seekVideoAndVoice(mainloopstartat);
    isMain = true;
    startedPetingVid = false;
}

void DogPlayLogic::startLoopingVideo() {
    // Has no exit of its own: the stretch repeats until startGoToNewLoop is cleared, as playToIdle
    // does.
    if (!startGoToNewLoop || currentFrame < goToNewLoopFrameEndLoop) return;
    setTime = goToNewLoopFrameStartLoop;
    seekVideoAndVoice(setTime);
}

void DogPlayLogic::goToMainLoopGeneralVoid() {
    if (!goToMainLoopGeneral || currentFrame < goToMainLoopGeneralFrameFind) return;
    // Cleared so that the return happens once; the custom loop is switched off too, or it could
    // pull the video out of idle.
    goToMainLoopGeneral = false;
    startGoToNewLoop = false;
    toMainLoop = true;
    seekVideoAndVoice(mainloopstartat);
    touchDisable->setActive(true);
    startApparelLoop();
    isMain = true;
    startWhineSystem();
}

void DogPlayLogic::startAtAndGoToMainLoop() {
    if (!startAtAndGoToMainLoopBool || currentFrame < startAtAndGoToMainLoopEndFrame) return;
    toMainLoop = true;
    hasEndedPetting = true;
    seekVideoAndVoice(mainloopstartat);
    startWhineSystem();
    isMain = true;
    startedPetingVid = false;
    startAtAndGoToMainLoopBool = false;
    startApparelLoop();
}

// ---- the three ways to play a segment ----

void DogPlayLogic::playOnceThenIdle(double seekSeconds, double endSeconds) {
    startAtAndGoToMainLoopBool = true;
    // With the idle check left on, a segment lying past mainlooplength would be pulled back to
    // idle on the next update.
    toMainLoop = false;
    setTime = seekSeconds;
    seekVideoAndVoice(setTime);
    startAtAndGoToMainLoopEndFrame = endSeconds;
}

// The lead-in runs straight into the loop: with 40, 42 and 50 the video plays 40 to 50 once, then
// repeats 42 to 50. Both returns to idle are disarmed so that neither cuts the loop short.
void DogPlayLogic::playLeadInThenLoop(double leadInSeekSeconds, double loopStartSeconds,
                                      double loopEndSeconds) {
    startAtAndGoToMainLoopBool = false;
    toMainLoop = false;
    goToMainLoopGeneral = false;
    startGoToNewLoop = true;
    seekVideoAndVoice(leadInSeekSeconds);
    goToNewLoopFrameStartLoop = loopStartSeconds;
    goToNewLoopFrameEndLoop = loopEndSeconds;
    isMain = false;
}

// Leaves toMainLoop as it was, so it suits a stretch entered through playLeadInThenLoop, which has
// already turned the idle check off.
void DogPlayLogic::playToIdle(double seekSeconds, double returnSeconds) {
    startAtAndGoToMainLoopBool = false;
    startGoToNewLoop = false;
    goToMainLoopGeneral = true;
    seekVideoAndVoice(seekSeconds);
    goToMainLoopGeneralFrameFind = returnSeconds;
}

// ---- voice, touch, shadow ----

void DogPlayLogic::seekAudio(float seconds) {
    if (gardenStart && audioPlayer->isPlaying() && !bedroomIs) {
        audioPlayer->pause();
        return;
    }
    if (gardenStart && !audioPlayer->isPlaying()) audioPlayer->play();
    // Outside garden mode this is the sole effect: the voice moves but isn't started or paused.
    audioPlayer->setTime(seconds);
}

// Goes around the garden handling in seekAudio and starts the voice whatever its state.
void DogPlayLogic::seekAudioGarden(float seconds) {
    audioPlayer->setTime(seconds);
    audioPlayer->play();
}

void DogPlayLogic::pauseAudio() {
    audioPlayer->pause();
}

void DogPlayLogic::setShadowAnim(std::string_view trigger) {
    // Drops the previous trigger so that one still pending can't fire after the new one.
    DogShadow->resetTrigger(triggerName);
    DogShadow->setTrigger(trigger);
    triggerName = trigger;
}

void DogPlayLogic::enableHeadBody() {
    if (tutorialRunning) return;
    if (roomPosition() == kGarden) {
        activateBreedTouchS->touchForGarden();
    } else {
        // Despite its name, touchDisable being active means that touch works.
        touchDisable->setActive(true);
    }
}

void DogPlayLogic::disableHeadBody() {
    // Has no tutorial check, unlike enableHeadBody, so touch can be turned off during a tutorial
    // but not back on through that method.
    touchDisable->setActive(false);
}

void DogPlayLogic::setTouchActiveIfInMain() {
    if (isInMainLoop()) enableHeadBody();
}

void DogPlayLogic::startWhineSystem() {
    if (!tutorialRunning) DogReactsToTalk::startWhineSystem = true;
}

// ---- queries ----

bool DogPlayLogic::isInMainLoop() const {
    // Both ends count as inside, and the upper one is the limit worked out in start, not
    // mainlooplength.
    return mainloopstartat <= currentFrame && currentFrame <= mainLoopLimitFrame;
}

bool DogPlayLogic::getToMainLoopBool() const {
    // isMain covers the moment after a seek to idle, when currentFrame still holds the old time
    // until the next update.
    return isInMainLoop() || isMain;
}

bool DogPlayLogic::isInGardenLoop() const {
    // The garden bounds are converted on each call, so they must stay in frames, unlike the main
    // loop's.
    return seekTime(defaultstart) <= currentFrame && currentFrame <= seekTime(defaultlength);
}

bool DogPlayLogic::boolCanShowHelper() const {
    return isInMainLoop() || isInGardenLoop();
}

bool DogPlayLogic::extraCanReactHeadBody() const {
    if (!startAtAndGoToMainLoopBool) return true;
    // Head touch and poke are recognised by their end time alone. The exact comparison holds
    // because endTime gives the same result for the same frame; a segment started with a padded
    // end wouldn't match.
    return startAtAndGoToMainLoopEndFrame == endTime(toucheadlength) ||
           startAtAndGoToMainLoopEndFrame == endTime(touchpokelength);
}

int DogPlayLogic::currentTimePluginget() const {
    // A real frame number from the player, unlike currentFrame, and 0 before a video is loaded.
    return player_ ? player_->frame() : 0;
}

bool DogPlayLogic::isPetAwake() const {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub the pet counts as awake.
    return !hub || hub->getStatesPet(1) != 1;
}

// ---- helpers ----

int DogPlayLogic::roomPosition() const {
    return switchHousesLogicS->position;
}

bool DogPlayLogic::inOutdoorRoom() const {
    const int room = roomPosition();
    return room == kOutdoors || room == kGarden;
}

void DogPlayLogic::seekVideo(double seconds) {
    // A seek before the video is loaded is dropped, not remembered.
    if (player_) player_->seek(seconds);
}

void DogPlayLogic::seekVideoAndVoice(double seconds) {
    // Picture and voice share one timeline, so the same seconds go to both; seeking just one would
    // put them out of step.
    seekVideo(seconds);
    seekAudio(static_cast<float>(seconds));
}

void DogPlayLogic::startApparelLoop() {
    apperalAnimatorS->apperalUpStartAnimating();
}

// Changes the bounds in place from frames to seconds, so it must run once per filled table. Frames
// 10 and 620 become about 0.52 and 25.86; a second run would turn 0.52 into about 0.12. Just the
// start gets the extra padding.
void DogPlayLogic::convertMainLoopBounds() {
    mainloopstartat = seekTime(mainloopstartat);
    mainlooplength = endTime(mainlooplength);
}

} // namespace paw
