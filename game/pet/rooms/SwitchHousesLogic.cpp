/*
 * Moves the home from room to room, from an arrow press or a direct call to the delayed set-up of
 * the new room. An arrow press is throttled, wrapped around at the ends and passed to
 * changeHouseLogic, which clears up after the old room, stores the new number and starts the timer
 * for that room's set-up. The arrow lock and the throttle share a flag, so a change to one has to
 * respect the other. Relays to the hub buttons, the like window, and the caption and colour
 * helpers build on the same room state.
 */
#include "game/pet/rooms/SwitchHousesLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/guide/help/HelpSystem.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
constexpr int kTutorialAdvanceFirst = 10;
constexpr int kTutorialAdvanceLast = 15;
constexpr int kTutorialBedroomStep = 88;
constexpr float kApparelBack = 0.5f;
constexpr float kDisciplineAfterSetUp = 0.5f;
constexpr int kLikeWindowSwitch = 4;
constexpr float kLockedAlpha = 0.5f;

void trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}
} // namespace

// Several of these, such as mainButtonsLogicS and dogPlayLogicS, are dereferenced below without a
// null test. Optional objects such as sfxMagicPoof and helpSystem are tested where they are used
// instead.
void SwitchHousesLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("Canvas_LivingRoom", Canvas_LivingRoom);
    needs.need("Canvas_Kitchen", Canvas_Kitchen);
    needs.need("Canvas_BedRoom", Canvas_BedRoom);
    needs.need("Canvas_BathRoom", Canvas_BathRoom);
    needs.need("Canvas_YourRoom", Canvas_YourRoom);
    needs.need("Canvas_Outdoors", Canvas_Outdoors);
    needs.need("Canvas_Garden", Canvas_Garden);
    needs.need("left", left);
    needs.need("right", right);
    needs.need("switchHousesAnimator", switchHousesAnimator);
    needs.need("HouseText", HouseText);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("cancelMiniGamesS", cancelMiniGamesS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("lightSwitchLogicS", lightSwitchLogicS);
    needs.need("storeGeneralLogicS", storeGeneralLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("setCamClearColor", setCamClearColor);
    needs.need("bodyTouchGeneralS", bodyTouchGeneralS);
    needs.need("apperalAnimatorS", apperalAnimatorS);
    needs.need("disciplineTimeGamesS", disciplineTimeGamesS);
    needs.need("speechRecognizerVexaS", speechRecognizerVexaS);
    needs.need("setDogApperalS", setDogApperalS);
    needs.need("activateBreedTouchS", activateBreedTouchS);
}

void SwitchHousesLogic::start() {
    if (sfxMagicPoof) audioSfx = sfxMagicPoof->getComponent<platform::AudioSourceComponent>();
    // Room 1 matches the initial value of position.
    setCaption(1);
}

// ---- arrows ----

void SwitchHousesLogic::onClickLeft() {
    arrowPress(-1);
}
void SwitchHousesLogic::onClickRight() {
    arrowPress(1);
}

void SwitchHousesLogic::arrowPress(int step) {
    // Presses within clickerTimeReset of an accepted one are dropped, 0.15 seconds by default.
    if (!clickTimeOutPassed) return;
    clickTimeOutPassed = false;
    arrowSwitch(step);
    cancelInvoke(arrowPauseTimer);
    invoke(std::string(arrowPauseTimer), clickerTimeReset, [this] {
        // If the switch locked the arrows meanwhile, as entering the garden without a flower does,
        // the flag stays false until setClickableSwitcher unlocks them.
        if (isClickableSwitcher()) clickTimeOutPassed = true;
    });
}

void SwitchHousesLogic::arrowSwitch(int step) {
    // A sleeping pet blocks the switch: the player gets help page 1 and the room stays.
    if (!dogPlayLogicS->isPetAwake()) {
        setShown(helpSystem.get(), true);
        if (helpSystem)
            if (auto* help = helpSystem->getComponent<HelpSystem>()) help->showHelp(1);
        return;
    }
    if (sfxMagicPoof) {
        sfxMagicPoof->setActive(true);
        if (auto* particles = sfxMagicPoof->getComponent<engine::ParticleSystem>()) particles->play();
    }
    if (audioSfx) audioSfx->play();
    int room = position + step;
    // Wraps at both ends: left from room 1 gives 7 instead of 0, right from room 7 gives 1 instead
    // of 8.
    if (step < 0 && position <= 1) room = roomCount;
    if (step > 0 && position >= roomCount) room = 1;
    const bool startWhine = !(dogReactsToTalkS->canStartWhineSystem());
    changeHouseLogic(room, startWhine);
    bodyTouchGeneralS->callThisToResetTouch();
    afterArrowSwitch();
}

void SwitchHousesLogic::afterArrowSwitch() {
    // Closing through the button's own click event runs the same listeners as a tap on it.
    if (isShown(ToDoListCanvas_NOFF.get()) && Close_BtnClip) Close_BtnClip->onClick().invoke();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->hasCollectedAtLeastOneFlower()) return;
    randomEventsLogicS->randomEventsStartLogic();
    // The like window gives way to a random event, and its counter does not move on a switch that
    // leaves an event running.
    if (!randomEventsLogicS->randomEventRunning) showFacebookLikeLogic();
}

// ---- the full switch ----

void SwitchHousesLogic::changeHouseLogic(int positionLocal, bool startWhine) {
    // Kept aside because currentPosition is overwritten further down, while the tests on the room
    // being left still need the old number.
    const int leaving = currentPosition;
    if (startWhine && !tutorialRuns()) dogReactsToTalkS->delayedWhineSystem(0.3f);
    if (positionLocal != roomCount) apperalAnimatorS->apperalRestartOnSwitchHouses();
    // Off comes before on, so a switch from the bedroom to the bedroom ends with the light switch
    // clickable, except during the tutorial, where it stays off.
    if (leaving == 3) lightSwitchLogicS->setSwitchClickable(false);
    if (positionLocal == 3 && !tutorialRuns()) lightSwitchLogicS->setSwitchClickable(true);
    // Showing has to precede the hiding below. From room 7 to 6 both run and the clothes end
    // hidden; from 7 to 1 only the showing runs.
    if (positionLocal == 6 || leaving == roomCount) {
        cancelMiniGamesS->moveDogToDefaultPositionAndScaleSafety();
        apperalAnimatorS->startApperalShowEverything();
    }
    if (positionLocal == 6 || positionLocal == roomCount) apperalAnimatorS->stopAperralHideEverything();
    mainButtonsLogicS->allBoolToMainFalse();
    showOnlyTransitionNice();
    storeGeneralLogicS->resetStoreOpened();
    position = currentPosition = positionLocal;
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
    cancelMiniGamesS->StopAllGames();
    setShown(helperRibbon.get(), false);
    if (tutorialRuns()) {
        if (lerpingGlobal* global = lerpingGlobal::Instance()) {
            StartTutorial& tutorial = global->zaruScriptGet().startTutorialGet();
            // Steps 10 to 15 advance on a switch to whatever room, while step 88 waits for the
            // bedroom and locks the arrows before advancing. At step 88 a switch to room 2 changes
            // nothing here.
            if (tutorial.position >= kTutorialAdvanceFirst && tutorial.position <= kTutorialAdvanceLast) {
                tutorial.tutorialPositions(0);
            } else if (tutorial.position == kTutorialBedroomStep && positionLocal == 3) {
                setClickableSwitcher(false);
                tutorial.tutorialPositions(0);
            }
        }
    } else if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        global->zaruForceDisable();
    }
    setShown(MiniGameChoice_NOFF.get(), false);
    setShown(BuyStuff_NOFF.get(), false);
    resetAfterLeaving();
    dogPlayLogicS->resetThisAfterSwitchHouse();
    mainButtonsLogicS->resetAllBtnsState();
    setCaption(positionLocal);
    scheduleRoomSetUp(positionLocal);
    cancelInvoke("checkDisciplineGame");
    // Must follow scheduleRoomSetUp, whose cancelRoomTimers drops this timer too. With a delaySfx
    // of 1 the room is set up after 1 second and the check runs after 1.5.
    invoke("checkDisciplineGame", delaySfx + kDisciplineAfterSetUp,
           [this] { disciplineTimeGamesS->checkIfDisciplineTimeInRange(); });
    speechRecognizerVexaS->stopListeningOnSwitchHouses();
    bugFixAudioVolume();
    trigger(handHelper, "out");
    dogPlayLogicS->cancelInvokesButttons();
}

// Every full switch and the presentation variant leave the snack offer and the action state behind.
void SwitchHousesLogic::resetAfterLeaving() {
    // While the trash can is on screen, both the snack offer and the action state are left as they
    // are.
    if (trashShown()) return;
    cancelMiniGamesS->cancelSnackOnSwitchHouse();
    dogPlayLogicS->actionButtonResetInMain();
}

void SwitchHousesLogic::scheduleRoomSetUp(int room) {
    // Rows stand in room order and are read with room - 1, so room 3 takes index 2, bedRoomSet.
    // The timer names must also appear in cancelRoomTimers, or a pending set-up would survive the
    // next switch.
    static constexpr struct {
        const char* timer;
        void (SwitchHousesLogic::*setUp)();
    } setUps[roomCount] = {
        {"livingRoomSet", &SwitchHousesLogic::livingRoomSet},
        {"kitchenSet", &SwitchHousesLogic::kitchenSet},
        {"bedRoomSet", &SwitchHousesLogic::bedRoomSet},
        {"bathroomSet", &SwitchHousesLogic::bathroomSet},
        {"youRoomSet", &SwitchHousesLogic::youRoomSet},
        {"outdoorsSet", &SwitchHousesLogic::outdoorsSet},
        {"gardenSet", &SwitchHousesLogic::gardenSet},
    };
    // Keeps the table index within its seven rows; 0 or 8 schedules nothing.
    if (room < 1 || room > roomCount) return;
    const bool outdoor = room >= 6;
    if (room == roomCount) {
        ReturnInfo* hub = ReturnInfo::Instance();
        // Without a collected flower the garden locks the arrows, and a missing hub counts as no
        // flower. The tutorial is exempt.
        if (!(hub && hub->hasCollectedAtLeastOneFlower()) && !tutorialRuns()) setClickableSwitcher(false);
    }
    // The mark set in room 5 lasts through rooms 2, 3 and 4 and is used up in 1, 6 or 7: going 5,
    // 4, 3, 1 resets the talk once, on reaching 1.
    if ((room == 1 || outdoor) && toyzRoomWas) {
        toyzRoomWas = false;
        dogPlayLogicS->resetToyzTalkHouses();
    }
    if (room == 5) toyzRoomWas = true;
    if (outdoor) {
        setShown(apperal1.get(), false);
        setShown(apperal2.get(), false);
    }
    // With quick switches 1, 2, 3 the pending kitchenSet is dropped and bedRoomSet alone runs.
    // Going outdoors also drops a pending return of the clothes, which would otherwise undo the
    // hiding above.
    cancelRoomTimers();
    if (!outdoor)
        restartTimer("delayedEnableApperal", kApparelBack, &SwitchHousesLogic::delayedEnableApperal);
    if (room != 1) setShown(lightBulb.get(), false);
    restartTimer(setUps[room - 1].timer, delaySfx, setUps[room - 1].setUp);
}

// Every timer of the switcher but the arrows' own pause: dropping that one would leave the
// arrows dead after a helper's switch right behind an arrow press.
void SwitchHousesLogic::cancelRoomTimers() {
    for (const char* timer : {"livingRoomSet", "kitchenSet", "bedRoomSet", "bathroomSet", "youRoomSet",
                              "outdoorsSet", "gardenSet", "delayedEnableApperal", "checkDisciplineGame"})
        cancelInvoke(timer);
}

void SwitchHousesLogic::restartTimer(std::string_view name, float delay,
                                     void (SwitchHousesLogic::*method)()) {
    cancelInvoke(name);
    invoke(std::string(name), delay, [this, method] { (this->*method)(); });
}

void SwitchHousesLogic::delayedEnableApperal() {
    setDogApperalS->setBackDogApperal();
}

// ---- arrow lock ----

void SwitchHousesLogic::setClickableSwitcher(bool clickable) {
    // The shop button is locked along with both arrows. Hit testing and press handling change
    // together, so isClickableSwitcher can read the state from the left arrow.
    for (const ObjectRef* target : {&buyBtnGeneral, &left, &right}) {
        buttonSwitch::setHitTesting(target->get(), clickable);
        buttonSwitch::setPressHandling(target->get(), clickable);
    }
    const engine::Color tint{1, 1, 1, clickable ? 1 : kLockedAlpha};
    for (const engine::Ref<engine::Image>* arrow : {&leftA, &rightA})
        if (*arrow) (*arrow)->setColor(tint);
    // The throttle timer may have run out during the lock and left the flag false, in which case
    // arrowPress would go on ignoring presses.
    if (clickable) clickTimeOutPassed = true;
    // A "show" left pending while the arrows were shown already would undo a later "hide".
    switchHousesAnimator->resetTrigger(clickable ? "hide" : "show");
    trigger(switchHousesAnimator, clickable ? "show" : "hide");
}

// Applies the value given at the start, even if the lock has been changed during the wait.
engine::Sequence SwitchHousesLogic::delayedSetClickableSwitcher(bool clickable, float delay) {
    co_await engine::wait(delay);
    setClickableSwitcher(clickable);
}

bool SwitchHousesLogic::isClickableSwitcher() const {
    // Without arrows in the scene nothing locks them.
    return !left || buttonSwitch::pressHandling(left.get());
}

void SwitchHousesLogic::forceShowSwitchHouses() {
    trigger(switchHousesAnimator, "forceshow");
}

void SwitchHousesLogic::showOnlyTransitionNice() {
    if (!transRoom) return;
    transRoom->setActive(true);
    if (auto* animator = transRoom->getComponent<engine::Animator>()) animator->setTrigger("in");
}

// ---- hub relays ----

void SwitchHousesLogic::setAllButtonsNotClickable(bool trueFalse) {
    if (trueFalse)
        mainButtonsLogicS->setAllButtonsNotClickable();
    else
        mainButtonsLogicS->setAllButtonsClickable();
    // This call takes the opposite sense, true for clickable, hence the negation.
    mainButtonsLogicS->extraButtonsTutorialClickableSet(!trueFalse);
}

void SwitchHousesLogic::setAllButtonsClickable() {
    mainButtonsLogicS->setActionBtnNotBusyAgain();
}

void SwitchHousesLogic::hideGardenButtons() {
    mainButtonsLogicS->closeItemsForHouseFORCED();
    mainButtonsLogicS->setActionBtnBusy();
}

void SwitchHousesLogic::onPuzzleGameClick(bool startStop) {
    // Tests the room of the last full switch, not position, which the event variants can change on
    // their own.
    if (currentPosition != 6) return;
    setShown(Canvas_Outdoors.get(), !startStop);
    setShown(OutdoorsSprites.get(), !startStop);
}

void SwitchHousesLogic::onTutorialStopGardenLoop() {
    stopGardenLoop();
}

// More than a question: a yes also resets the action button state and hides the help ribbon. While
// the coin effect is shown, it answers no and touches nothing.
bool SwitchHousesLogic::canChange() {
    if (isShown(coinSFX.get())) return false;
    mainButtonsLogicS->resetActionButtonBoolEveryt();
    setShown(helpInfoRibbon.get(), false);
    return true;
}

void SwitchHousesLogic::bugFixAudioVolume() {
    platform::AudioMixer& mixer = device::audio().mixer();
    // Only a volume of exactly 0 is raised to full; a low setting such as 0.2 is kept.
    if (mixer.outputVolume() == 0) mixer.setOutputVolume(1);
}

// ---- the social-page like window ----

void SwitchHousesLogic::setShowFacebookForceTest() {
    ReturnInfo::E3saveInt(keys::FBshown, 0);
    setFacebookShow = true;
    setFacebookCount = kLikeWindowSwitch + 1;
}

void SwitchHousesLogic::showFacebookLikeLogic() {
    if (!setFacebookShow) return;
    // Counts calls while the offer is armed and tests the value before the increment: starting
    // from 0, the fifth call takes 4 and may open the window. Later calls take 5 and up and stop
    // here.
    const int taken = setFacebookCount++;
    if (taken != kLikeWindowSwitch || ReturnInfo::E3getInt(keys::FBshown, 0) != 0) return;
    setFacebookShow = false;
    if (facebookLikeReward) {
        engine::GameObject& window = world().instantiate(facebookLikeReward);
        if (engine::GameObject* coins = world().find("CanvasCoins")) {
            window.transform().setParent(&coins->transform(), false);
            // Scale and position are local values, so they are written after the window has its
            // new parent.
            window.transform().setLocalScale({1, 1, 1});
            window.transform().setLocalPosition({});
            window.setActive(true);
            dogPlayLogicS->willYouBuyReaction(5);
        }
    }
    // The stored 1 makes the test above fail from now on, even if the offer is armed again.
    ReturnInfo::E3saveInt(keys::FBshown, 1);
}

// ---- shared steps ----

engine::Color SwitchHousesLogic::getColorRoomBacking(int room) {
    static constexpr int colors[roomCount][3] = {{246, 207, 160}, {184, 231, 53}, {191, 191, 191},
                                                 {244, 227, 215}, {0, 0, 0},      {226, 246, 160},
                                                 {226, 246, 160}};
    // Rows follow the room numbers, and a number outside 1 to 7 falls back to the last row.
    // Channels are scaled from 0-255 to 0-1, so 191 for the bedroom becomes about 0.75.
    const int* c = room >= 1 && room <= roomCount ? colors[room - 1] : colors[roomCount - 1];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
}

void SwitchHousesLogic::setCameraColor(int room) {
    setCamClearColor->setColor(getColorRoomBacking(room));
}

void SwitchHousesLogic::setCaption(int room) {
    // Without a hub or its texts the old caption stays. The language is read again on each call,
    // so a change of language shows at the next switch.
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    izberiJezikAn = hub->returnLanguage();
    HouseText->setText(std::string(hub->languageClassExtra->housePosition(izberiJezikAn, room)));
}

bool SwitchHousesLogic::tutorialRuns() const {
    return DogPlayLogic::tutorialRunning;
}

bool SwitchHousesLogic::trashShown() const {
    return isShown(trashCan.get());
}

} // namespace paw
