/*
 * Plays the crane mini game inside the home scene: it hides the home, puts the game up and later
 * restores the home. Starting goes from a check of a stored number to two stages with a delay
 * between them, and stopping has two stages as well. The second start stage saves the pet's scale
 * and position and the state of the walls, and the second stop stage writes them back, so a stop
 * relies on a start having run. Delayed stages are named timers, which lets a later call cancel or
 * replace them.
 */
#include "game/pet/rooms/CancelMiniGames.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/texts/widgets/home/translateAcitivtesList.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
constexpr int kCraneComplexity = 1;
constexpr int kCraneAdForm = 2;
constexpr std::string_view kCraneWalls[] = {"TopWall_NOFF", "LeftWallPets", "RightWallPets"};

// Gives null both for a missing pet and for a pet without this animator, so callers need a single
// test.
apperalAnimator* apparel(const engine::Ref<DogPlayLogic>& pet) {
    return pet ? pet->apperalAnimatorS.get() : nullptr;
}
} // namespace

// Judged by the game object being shown: the wait before CraneGameMainSceneStartB activates it
// does not count yet, while the wait after stopCraneGame still does, until stopCraneGameB hides
// it.
bool CancelMiniGames::isCraneGameRunning() const {
    return isShown(boxBuilderGameA.get());
}

// Cancelling first makes a repeated request start the delay anew instead of running the method
// twice.
void CancelMiniGames::restartTimer(std::string_view name, float delay, void (CancelMiniGames::*method)()) {
    cancelInvoke(name);
    invoke(std::string(name), delay, [this, method] { (this->*method)(); });
}

void CancelMiniGames::craneTransitionCopy() {
    if (canvasCraneTransition) world().instantiate(canvasCraneTransition);
}

void CancelMiniGames::CraneGameMainSceneStart() {
    if (engine::GameObject* list = world().find("ToDoListCanvas_NOFF")) {
        if (auto* activities = list->getComponent<translateAcitivtesList>())
            activities->onCloseActivityPass();
        list->setActive(false);
    }
    dogPlayLogicS->cancelInvokesForCraneGame();
    // The flag is raised only if the pets were on screen, so stopCraneGameB does not bring up pets
    // that were already hidden.
    if (isShown(Pets_NOFF.get())) {
        petsWereActive = true;
        Pets_NOFF->setActive(false);
    }
    // Only a stored 1 leads into the game; 0, also the fallback, or another number opens the add
    // window with form 2 if that logic exists.
    clawGamePlay = ReturnInfo::E3getInt(keys::clawGamePlay, 0);
    if (clawGamePlay == 1)
        CraneGameMainSceneStartA();
    else if (snackAddWatchLogicS)
        snackAddWatchLogicS->setAddWindowLogic(kCraneAdForm);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setCraneReward(0, 0, false);
}

void CancelMiniGames::CraneGameMainSceneStartA() {
    // Staging without a game to play would leave the home hidden.
    if (!boxBuilderGameA && !BoxBuilderGame) {
        spdlog::error("CancelMiniGames.CraneGameMainSceneStartA: no crane game in this home");
        return;
    }
    craneTransitionCopy();
    restartTimer("CraneGameMainSceneStartB", craneTransition, &CancelMiniGames::CraneGameMainSceneStartB);
}

// Everything of the home the crane game covers is shown or hidden together.
void CancelMiniGames::setCraneHomeShown(bool shown) {
    for (const ObjectRef* piece : {&DogSayCloud, &CanvasYourRoom_HOUSE_NOFF, &CanvasMain, &RoomSprites,
                                   &CanvasCoins, &AccidentPictures})
        setShown(piece->get(), shown);
}

void CancelMiniGames::CraneGameMainSceneStartB() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->sceneUnloadedTimeSet("MainActivity");
        manager->sceneLoadedTimeSet();
    }
    // A second transition copy: CraneGameMainSceneStartA made the first when it set the delay that
    // ends here.
    craneTransitionCopy();
    if (apperalAnimator* clothes = apparel(dogPlayLogicS)) clothes->stopAperralHideEverything();
    // Saved before the pet is touched, because stopCraneGameB restores exactly these values. The
    // smaller scale is worked out from the saved one: 2.0 becomes 1.4 for the game and goes back
    // to 2.0.
    if (Background_NOFF) {
        dogSize = Background_NOFF->transform().localScale();
        dogPosition = Background_NOFF->transform().localPosition();
    }
    dogPlayLogicS->gardenStartAsMainTest();
    if (Background_NOFF) {
        Background_NOFF->transform().setLocalScale(dogSize * 0.7f);
        Background_NOFF->transform().setLocalPosition(dogPositionCrane);
    }
    setShown(ChooseBreedHeadBody.get(), false);
    setCraneHomeShown(false);
    // The game is instantiated once and kept; stopping merely hides it, so the next start reuses
    // the same object.
    if (!boxBuilderGameA && BoxBuilderGame) boxBuilderGameA = &world().instantiate(BoxBuilderGame);
    if (boxBuilderGameA) {
        boxBuilderGameA->setActive(true);
        boxBuilderGameA->transform().setPosition(cranePosition);
    }
    OverlayCamera->setOrthographicSize(craneCameraSize);
    if (auto* crane = boxBuilderGameA ? boxBuilderGameA->getComponent<boxBuilderGame>() : nullptr) {
        crane->setGameParameters(boxBuilderGame::mainActivity, craneTries, kCraneComplexity,
                                 OverlayCamera.get());
        crane->onClickStartGame();
    }
    // The walls come back as they were when the game ends.
    for (size_t i = 0; i < std::size(kCraneWalls); ++i) {
        // Names, references and flags share one index. The flag is taken before the wall is
        // hidden, and stopCraneGameB hands it back to setShown.
        craneWalls_[i] = world().find(kCraneWalls[i]);
        craneWallsShown_[i] = craneWalls_[i].get() != nullptr;
        setShown(craneWalls_[i].get(), false);
    }
    setShown(WatchAnAdd_NOFF.get(), false);
    // Hides the touch object once more after craneTouchSafety. Both stop stages cancel this timer,
    // since a late run would hide the object again after stopCraneGameB has shown it.
    cancelInvoke("extraSafetyCraneGameTocuhDisable");
    invoke("extraSafetyCraneGameTocuhDisable", craneTouchSafety,
           [this] { setShown(ChooseBreedHeadBody.get(), false); });
}

void CancelMiniGames::onCraneAdsReward() {
    if (auto* crane = boxBuilderGameA ? boxBuilderGameA->getComponent<boxBuilderGame>() : nullptr)
        crane->hideWatchAdOnAdReward();
}

void CancelMiniGames::stopCraneGame(int rewardID, int rewardQuantityPass, bool hasReward) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->sceneUnloadedTimeSet("CraneGame");
        manager->resetTimeForSceneStartCraneGame();
    }
    cancelInvoke("extraSafetyCraneGameTocuhDisable");
    craneTransitionCopy();
    restartTimer("stopCraneGameB", craneTransition, &CancelMiniGames::stopCraneGameB);
    if (hasReward) {
        // The prize delay starts now, together with the closing transition, and not after
        // stopCraneGameB.
        setShown(miniGameChoice_NOFF.get(), false);
        startSequence(showRewardPassRewardDelay(rewardID, rewardQuantityPass, cranePrizeDelay));
    }
}

void CancelMiniGames::stopCraneGameB() {
    if (apperalAnimator* clothes = apparel(dogPlayLogicS)) clothes->startApperalShowEverything();
    cancelInvoke("extraSafetyCraneGameTocuhDisable");
    if (Background_NOFF) {
        Background_NOFF->transform().setLocalScale(dogSize);
        Background_NOFF->transform().setLocalPosition(dogPosition);
    }
    dogPlayLogicS->stopGardenLoop();
    setCraneHomeShown(true);
    OverlayCamera->setOrthographicSize(cameraOriginalSize);
    setShown(ChooseBreedHeadBody.get(), true);
    setShown(boxBuilderGameA.get(), false);
    mainBtnLogic->resetActionButtonBoolEveryt();
    restartTimer("hideButtonsCrane", craneButtonsHide, &CancelMiniGames::hideButtonsCrane);
    mainBtnLogic->closeItemsForHouseFORCED();
    if (petsWereActive) {
        // Cleared as it is used, so a later stop shows the pets only if another start has hidden
        // them.
        petsWereActive = false;
        setShown(Pets_NOFF.get(), true);
    }
    for (size_t i = 0; i < std::size(kCraneWalls); ++i)
        setShown(craneWalls_[i].get(), craneWallsShown_[i]);
}

void CancelMiniGames::hideButtonsCrane() {
    mainBtnLogic->hideHouseButtonsActionRandomEvents();
    if (GameManager* manager = GameManager::Instance()) manager->NewLevelCheck();
}

// The ids are copied into the coroutine, so they outlast the caller during the wait. This variant
// ends in the crane reward, showRewardGlobalDelay in the global one.
engine::Sequence CancelMiniGames::showRewardPassRewardDelay(int rewardID, int rewardQuantityPass,
                                                            float delay) {
    co_await engine::wait(delay);
    randomEventsLogicS->showRewardCraneGame(rewardID, rewardQuantityPass);
}

void CancelMiniGames::showRewardPassRewardDelayStart(int rewardID, int rewardQuantityPass, float delay) {
    startSequence(showRewardGlobalDelay(rewardID, rewardQuantityPass, delay));
}

engine::Sequence CancelMiniGames::showRewardGlobalDelay(int rewardID, int rewardQuantityPass, float delay) {
    co_await engine::wait(delay);
    randomEventsLogicS->showRewardGlobalDelayA(rewardID, rewardQuantityPass);
}

} // namespace paw
