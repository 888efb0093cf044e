/*
 * Brings the pet on screen at the start of the scene and chooses what it does first.
 * firstFrameStartUp queues the video load and, early in the tutorial, sets up an intro that ends
 * in a gift box. onVideoReady then goes straight to onPlayerReadyPetDo, or returns and leaves that
 * call to the opened box. onPlayerReadyPetDo picks sleep, idle or welcome from the saved values,
 * and short timers and sequences start the follow-ups. tutDone, tutorialRunning and isMain are
 * shared by these steps, so their order matters.
 */
#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/progress/dayShowIntro.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/newpet/newPetOnClickBox.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/pet/video/scaleObjectToFullScreenVid.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace paw {

namespace {
constexpr int kSleeping = 1;
constexpr int kYourRoom = 5;
constexpr int kYourRoomIntent = 2;
constexpr int kLightSwitchStep = 75;
constexpr float kMusicVolume = 0.35f;
constexpr float kIntroMusicFade = 2;
constexpr float kHomeMusicFade = 1;
constexpr float kTransitionDelay = 0.25f;
constexpr std::string_view kElevenStars = "***********";

// Without a tutorial object this gives -3, which the comparisons below treat like any other step
// number.
int tutorialStep() {
    StartTutorial* t = StartTutorial::current();
    return t ? t->position : -3;
}

int savedTutorialStep() {
    return device::saveFile().loadInt(StartTutorial::checkpointKey);
}

// Defaults to 1, so a fresh install gets the welcome. onPlayerReadyPetDo stores 0 once a welcome
// has begun.
int welcomePreference() {
    return device::preferences().getInt(keys::welcome, 1);
}

// Without a hub the pet counts as awake.
int sleepState() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getStatesPet(1) : 0;
}

void playMusic(std::string_view clip, bool looping, float fade) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->playMainAudio(clip, looping, kMusicVolume, fade);
}
} // namespace

// ---- first frame and the ready event ----

void DogPlayLogic::firstFrameStartUp() {
    tutDone = device::preferences().getInt(keys::tutDoneN, 0);
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // A newly adopted pet runs through the tutorial even if the player has finished it before.
    // Only the member is changed here; the stored preference stays as it is.
    if (carried && carried->newPetIntroShow) {
        tutDone = 0;
    } else if (tutDone != 0) {
        invoke("loadRightVideo", loadVideoDelay, [this] { loadRightVideo(); });
        return;
    }
    tutorialRunning = true;
    // The intro is shown only if both the saved checkpoint and the live tutorial are still in the
    // first part. onVideoReady makes the same test, and the two must agree: otherwise the pet
    // would appear beside the intro, or wait for a box that never comes.
    if (savedTutorialStep() <= lastFirstPartStep && tutorialStep() <= lastFirstPartStep) {
        DogShadow->gameObject().setActive(false);
        if (dogReactsToTalkS->dogSayCloudAnimator)
            dogReactsToTalkS->dogSayCloudAnimator->gameObject().setActive(false);
        if (NewPetIntroFab) {
            newPetIntro = &world().instantiate(NewPetIntroFab);
            newPetIntro->setActive(true);
            engine::Transform& intro = newPetIntro->transform();
            // The end of the intro is reported by an animator on the prefab's first child. If the
            // child or its animator is absent, the timer queued below still brings the box.
            if (engine::Transform* first = intro.getChild(0))
                if (auto* ending = first->gameObject().getComponent<engine::Animator>())
                    ending->onEvent(std::string(introEndEvent), *this,
                                    [this] { startWhiteAnimationOnEndIntro(); });
        }
        backgroundMeshVideo->setActive(false);
        disableHeadBody();
        invoke("startWhiteAnimationOnEndIntro", giftBoxFallback, [this] { startWhiteAnimationOnEndIntro(); });
        invoke("startTutorialMusic", introMusicDelay, [this] { startTutorialMusic(); });
        // Stays off until the gift box is opened, which switches it on again.
        dogSfxon = false;
        introHides->setActive(false);
    }
    // Started here because onVideoReady may return early in the tutorial, before the delayed
    // transition in onPlayerReadyPetDo is reached.
    onStartVideoShowS->transitionOnVideoPrepared();
    callShowHideButtons->setActionBtnClickable(false);
    callShowHideButtons->setActionBtnBusy();
    switchHousesLogicS->livingRoomSetOnlySceneChange();
    invoke("loadRightVideo", loadVideoDelay, [this] { loadRightVideo(); });
}

void DogPlayLogic::onVideoReady() {
    const int sayWelcome = welcomePreference();
    const int sleeping = sleepState();
    if (tutDone != 0) {
        tutorialRunning = false;
    } else {
        actionButtonBusy();
        callShowHideButtons->extraButtonsTutorialClickableSet(false);
        tutorialRunning = true;
        if (StartTutorial* t = StartTutorial::current()) t->prepareForTutorial();
        platform::SaveFile& save = device::saveFile();
        // Counts one more tutorial start each time the video becomes ready with the tutorial
        // unfinished.
        save.saveInt(tutorialTimesStartedKey, save.loadInt(tutorialTimesStartedKey) + 1);
        statsLogicS->setStatsForTutorial();
        switchHousesLogicS->setClickableSwitcher(false);
        // The gift box brings the pet on later.
        if (savedTutorialStep() <= lastFirstPartStep && tutorialStep() <= lastFirstPartStep) return;
    }
    onPlayerReadyPetDo(tutDone, sayWelcome, sleeping);
}

// Starts the pet's first activity. An awake pet with the welcome due plays the welcome clip;
// otherwise it sleeps or idles. It is reached from onVideoReady or from the opened gift box, and
// each passes in freshly read values.
void DogPlayLogic::onPlayerReadyPetDo(int tutDoneNow, int sayWelcome, int isSleeping) {
    toMainLoop = false;
    if (player_) player_->play();
    videoPlayerPrepared = true;
    invoke("showDayIntro", followUpDelay, [this] { showDayIntro(); });
    const bool asleep = isSleeping == kSleeping;
    if (asleep) {
        switchHousesLogicS->setClickableSwitcher(false);
        switchHousesLogicS->bedRoomSetOnStart();
    } else {
        switchHousesLogicS->livingRoomSetOnlySceneChange();
    }
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    const bool newFeature = carried && carried->newFeatureToTry != 0;
    // A new feature to try takes precedence over the saved game: the member becomes 0 for this
    // session while the save keeps its value.
    poopyGameHave = newFeature ? 0 : device::saveFile().loadInt(poopGameKey);

    // A sleeping pet never gets the welcome. With the preference at 1 and the pet asleep, this
    // branch runs and the 1 stays stored, so the welcome still comes at a later start with the pet
    // awake.
    if (sayWelcome != 1 || asleep) {
        if (tutDoneNow != 0) {
            switcherTable->setActive(true);
        } else {
            // Touches are blocked for the short wait until the tutorial starts.
            touchDisable->setActive(true);
            switchHousesLogicS->setClickableSwitcher(false);
            invoke("startTutorial", followUpDelay, [this] { startTutorial(); });
        }
        if (!asleep) {
            count = 0;
            toMainLoop = true;
            convertMainLoopBounds();
            startApparelLoop();
            if (poopyGameHave != 1) {
                invoke("whineSystemEnableOnStart", followUpDelay, [this] { whineSystemEnableOnStart(); });
                // With a new feature the switcher is not unlocked here; the pet announces the
                // feature first.
                if (newFeature)
                    invoke("onNewFeatureDoggoDo", followUpDelay, [this] { onNewFeatureDoggoDo(); });
                else
                    switchHousesLogicS->setClickableSwitcher(true);
            } else if (roomPosition() != kYourRoom &&
                       (!carried || carried->sceneIntentInt != kYourRoomIntent) && !tutorialRunning) {
                startAfterIntroPetPooOrDiscipline();
            }
        }
    } else {
        switchHousesLogicS->setClickableSwitcher(false);
        // Stored as soon as the welcome begins, so leaving the app during the clip does not bring
        // it back next time.
        device::preferences().setInt(keys::welcome, 0);
        count = 0;
        convertMainLoopBounds();
        if (tutDoneNow == 0) {
            dogReactsToTalkS->stopWhineSystem();
            dogReactsToTalkS->sayThankYouForAdopting();
            welcomeReactionTutorial();
        } else {
            welcomeReaction();
            // The key contains the breed, so each breed other than bordercolli gives its thanks
            // once on this path.
            const std::string thanked = std::string(adoptThankKey) + breed;
            if (breed != petvideo::bordercolli && device::saveFile().loadInt(thanked) == 0) {
                dogReactsToTalkS->sayThankYouForAdopting();
                device::saveFile().saveInt(thanked, 1);
            }
        }
        // Waits for the length of the clip: frames times seconds per frame. With 150 frames of
        // 0.04 seconds, for example, the follow-up would come after 6 seconds.
        startSequence(welcomeAfterSet(static_cast<float>(welcomeFrames) * static_cast<float>(onFrameTime)));
    }
    // Asleep, idle or welcoming, the start transition is requested after a quarter of a second.
    startSequence(DelayEnabledThis(kTransitionDelay));
    if (carried && carried->sceneIntentInt == kYourRoomIntent) {
        // The intent is used up here, so it does not send the player to that room again. The
        // switcher is unlocked afterwards, overriding a lock set by the branches above.
        carried->sceneIntentInt = 0;
        switchHousesLogicS->youRoomSetRandomEvenets();
        switchHousesLogicS->setClickableSwitcher(true);
        invoke("startWhineSystemToYourRoom", yourRoomWhineDelay, [this] { startWhineSystemToYourRoom(); });
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    // Flowers are created only when a hub exists and reports that none has been collected yet.
    if (hub && !hub->hasCollectedAtLeastOneFlower()) gardenLogicS->createRandomFlowers();
}

// ---- the new pet's intro and gift box ----

void DogPlayLogic::startTutorialMusic() {
    backgroundMeshVideo->setActive(false);
    playMusic("carintro", false, kIntroMusicFade);
    if (engine::GameObject* level = world().find(sceneObjects::LevelSystem))
        if (auto* label = level->getComponentInChildren<engine::Text>())
            label->setText(std::string(kElevenStars));
}

void DogPlayLogic::startWhiteAnimationOnEndIntro() {
    // The fallback timer and the intro's end event both come here; one box is enough.
    cancelInvoke("startWhiteAnimationOnEndIntro");
    // Cancelling removes only the timer. If the timer came first, the intro's event arrives later
    // and is stopped by this test.
    if (newPetGiftBox) return;
    backgroundMeshVideo->setActive(false);
    NewPetTrans_NOFF->setActive(true);
    if (NewPetGiftBoxFab) {
        newPetGiftBox = &world().instantiate(NewPetGiftBoxFab, newPetGiftBoxParent.get());
        newPetGiftBox->setActive(true);
        engine::Transform& box = newPetGiftBox->transform();
        // Keeps the box's horizontal place and lifts it to the drop height, with depth 0.
        box.setPosition({box.position().x, giftBoxDropHeight, 0});
        if (auto* opener = newPetGiftBox->getComponent<newPetOnClickBox>())
            opener->setBoxActionOnEnoughClicks([self = engine::Ref<DogPlayLogic>(this)] {
                if (self) self->onNewPetGiftBoxOpen();
            });
    }
    introHides->setActive(true);
}

void DogPlayLogic::onNewPetGiftBoxOpen() {
    startSequence(onNewPetGiftBoxOpenDelay(giftBoxOpenDelay));
}

// Does what onVideoReady left out for the gift box case. The welcome and sleep values are read
// after the wait, so they are current when the pet appears, and the effects flag is back on before
// the voice starts.
engine::Sequence DogPlayLogic::onNewPetGiftBoxOpenDelay(float delay) {
    co_await engine::wait(delay);
    DogShadow->gameObject().setActive(true);
    const int sayWelcome = welcomePreference();
    const int sleeping = sleepState();
    dogSfxon = true;
    audioPlayer->play();
    onPlayerReadyPetDo(tutDone, sayWelcome, sleeping);
    playMusic("happyvile", true, kHomeMusicFade);
    if (dogReactsToTalkS->dogSayCloudAnimator)
        dogReactsToTalkS->dogSayCloudAnimator->gameObject().setActive(true);
    scaleObjectToFullScreenVidS->checkShader();
}

// ---- welcome ----

void DogPlayLogic::welcomeReaction() {
    dogReactsToTalkS->stopWhineSystem();
    playOnce(welcomestart, welcomelength);
    // While isMain is false, whineSystemEnableOnStart does not say the come-back-tomorrow line
    // over the welcome.
    isMain = false;
    setShadowAnim("welcome");
    disableHeadBody();
    actionButtonBusyWelcome();
    cancelInvoke("sayWelcomeBackDelayed");
    invoke("sayWelcomeBackDelayed", welcomeBackLineDelay, [this] { sayWelcomeBackDelayed(); });
    // Timed for after the clip, by its length plus followUpDelay, so the request does not cover
    // the welcome.
    if (plsRateUs)
        invoke("plsRateMe",
               static_cast<float>(welcomeFrames) * static_cast<float>(onFrameTime) + followUpDelay,
               [this] { plsRateMe(); });
}

// Plays the same clip without the welcome-back line or the rating request. The caller has already
// stopped the whining and said the adoption thanks.
void DogPlayLogic::welcomeReactionTutorial() {
    setShadowAnim("welcome");
    playOnce(welcomestart, welcomelength);
    isMain = false;
    tutorialRunning = true;
    disableHeadBody();
    actionButtonBusyWelcome();
}

engine::Sequence DogPlayLogic::welcomeAfterSet(float wait) {
    co_await engine::wait(wait);
    // Checked after the wait, so a tutorial finished in the meantime takes the ordinary path. A
    // running crane game holds back the tutorial start.
    if (tutDone != 0) {
        welcomeDelayedStuffBack();
    } else if (!cancelMiniGameS || !cancelMiniGameS->isCraneGameRunning()) {
        touchDisable->setActive(true);
        invoke("startTutorial", followUpDelay, [this] { startTutorial(); });
    }
}

engine::Sequence DogPlayLogic::DelayEnabledThis(float wait) {
    co_await engine::wait(wait);
    onStartVideoShowS->transitionOnVideoPrepared();
}

void DogPlayLogic::sayWelcomeBackDelayed() {
    dogReactsToTalkS->sayWelcomeBack();
}

// Refreshes currentFrame from the player before testing, whereas isInWelcomeStage judges the last
// stored time. Without a player both use the stored time.
bool DogPlayLogic::isInWelcome() {
    if (player_) currentFrame = player_->time();
    return isInWelcomeStage();
}

bool DogPlayLogic::isInWelcomeStage() const {
    // welcomelength is used as an end position, not a duration, and both ends are included. If the
    // bounds convert to 2 and 6, then 6 is still inside and 6.01 is not.
    return endTime(welcomestart) <= currentFrame && currentFrame <= endTime(welcomelength);
}

// ---- after the start ----

void DogPlayLogic::startTutorial() {
    // The tutorial starts at most once for this object, however many calls arrive.
    if (onceDoTutorial) return;
    onceDoTutorial = true;
    tutorialRunning = true;
    StartTutorial* t = StartTutorial::current();
    if (!t) return;
    // The saved checkpoint is past the first part but the live tutorial still stands in it, so
    // play resumes with the second part.
    if (savedTutorialStep() > lastFirstPartStep && t->position <= lastFirstPartStep) {
        t->startTutorialSecond();
        return;
    }
    // Strictly greater: at step 75 the switch is not enabled here, at 76 it is.
    if (t->position > kLightSwitchStep)
        callShowHideButtons->setClickableLightSwitch(true);
    t->startTutorial();
}

void DogPlayLogic::showDayIntro() {
    GameManager* manager = GameManager::Instance();
    // A pending new level takes precedence over the day card. Without a manager the card is shown.
    if (manager && manager->newLevel != 0) return;
    DayShowIntro->setActive(true);
    if (auto* card = DayShowIntro->getComponent<dayShowIntro>()) card->showDayIntro();
}

void DogPlayLogic::whineSystemEnableOnStart() {
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool completed = hub && hub->hasCompletedThisDay();
    if (completed && !tutorialRunning && isMain) {
        // Said only when the day is complete, no tutorial runs and the pet is in its main state. A
        // completed day that fails either of the other tests falls through to whining.
        dogReactsToTalkS->sayComeBackTomorrow();
    } else if (!(!completed && tutorialRunning)) {
        dogReactsToTalkS->WhineSystem();
    }
}

void DogPlayLogic::onNewFeatureDoggoDo() {
    // This runs on a timer, and the pet may have left its idle loop by then; the announcement is
    // dropped rather than cutting into another clip.
    if (!isInMainLoop()) return;
    dogReactsToTalkS->featureUnlockedDogSayA();
    CommandReactionVoice();
}

void DogPlayLogic::startWhineSystemToYourRoom() {
    if (dogReactsToTalkS->canStartWhineSystem()) dogReactsToTalkS->WhineSystem();
}

void DogPlayLogic::enableBackgroundMesh() {
    backgroundMeshVideo->setActive(true);
}

// Undoes the limits set for the tutorial. The action button needs both its image to receive
// touches and its button component enabled, so both are restored, each only if present.
void DogPlayLogic::onEndTutorialSetAllNormal() {
    switchHousesLogicS->setClickableSwitcher(true);
    callShowHideButtons->afterTutorialSetBools();
    callShowHideButtons->setActionTotallyReset();
    normalLook();
    if (auto* image = actionButton->getComponent<engine::Image>()) image->setRaycastTarget(true);
    if (auto* button = actionButton->getComponent<engine::Button>()) button->setEnabled(true);
}

} // namespace paw
