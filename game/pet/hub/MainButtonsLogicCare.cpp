/*
 * Takes the presses of the care buttons and passes them to the kitchen, snack, bathroom, sleep and
 * pet logic, or records them as flags on the hub. Many handlers ask menuGuard first; food, water,
 * snack, tooth and flea have a second way in, open at one tutorial step, which also moves the
 * tutorial on. The handlers share clickCount: several accept a press only while it is 1, and the
 * health menu and sleep put other values there to shut those out.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/kitchen/snackLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"

namespace paw {

using buttonSwitch::setShown;

namespace {
// The tutorial steps at which a care button takes its press.
constexpr int kFoodStep = 19;
constexpr int kToothStep = 30;
constexpr int kToothStepNext = 300;
constexpr int kFleaStep = 42;
constexpr int kFleaStepNext = 400;
constexpr int kWaterStep = 48;
constexpr int kSnackStep = 63;
constexpr int kHealthMenu = 3;
constexpr int kSleeping = 7;
} // namespace

// The tutorial branch is tried once menuGuard has refused, so one press reaches the kitchen at
// most once. It needs step 19 and a pet in its main loop. The tutorial moves on after the kitchen
// has been told, and does so even when kitchenLogicS is empty.
void MainButtonsLogic::onClickFood() {
    if (menuGuard()) {
        playClick();
        if (kitchenLogicS) kitchenLogicS->onFoodBtnClick();
    } else if (tutorialStep() == kFoodStep && dogPlayLogicS && dogPlayLogicS->isInMainLoop()) {
        playClick();
        if (kitchenLogicS) kitchenLogicS->onFoodBtnClick();
        tutorialNext();
    }
}

void MainButtonsLogic::onClickWater() {
    if (menuGuard()) {
        playClick();
        if (kitchenLogicS) kitchenLogicS->onWaterBtnClick();
    } else if (tutorialStep() == kWaterStep && dogPlayLogicS && dogPlayLogicS->isInMainLoop()) {
        playClick();
        if (kitchenLogicS) kitchenLogicS->onWaterBtnClick();
        tutorialNext();
    }
}

// Needs snackLogicS, and on the ordinary path cancelGames as well. That path stops the running
// games after the snack has started; the tutorial path at step 63 leaves them alone.
void MainButtonsLogic::onSnackClick() {
    if (menuGuard()) {
        playClick();
        snackLogicS->onSnackClick();
        cancelGames->StopAllGames();
    } else if (tutorialStep() == kSnackStep && dogPlayLogicS && dogPlayLogicS->isInMainLoop()) {
        playClick();
        snackLogicS->onSnackClick();
        tutorialNext();
    }
}

void MainButtonsLogic::onToothClickNew() {
    if (menuGuard()) {
        clickCount = 1;
        if (BathroomLogicS) BathroomLogicS->onToothClicked();
        toothClicked = true;
    } else if (tutorialStep() == kToothStep && dogPlayLogicS && dogPlayLogicS->isInMainLoop()) {
        playClick();
        if (BathroomLogicS) BathroomLogicS->onToothClicked();
        // Names 300 as the next step, where food, water and snack call tutorialNext without an
        // argument.
        tutorialNext(kToothStepNext);
    }
}

void MainButtonsLogic::onShowerClickNew() {
    if (!menuGuard()) return;
    clickCount = 1;
    if (BathroomLogicS) BathroomLogicS->onShowerBtnClicked();
}

// Step 42 alone admits the tutorial press; the pet's main loop is not asked for, as it is for the
// tooth button.
void MainButtonsLogic::onFleelClickNew() {
    if (menuGuard()) {
        playClick();
        if (BathroomLogicS) BathroomLogicS->onFleaBtnClicked();
    } else if (tutorialStep() == kFleaStep) {
        playClick();
        if (BathroomLogicS) BathroomLogicS->onFleaBtnClicked();
        tutorialNext(kFleaStepNext);
    }
}

void MainButtonsLogic::onTickClickNew() {
    if (!menuGuard()) return;
    playClick();
    if (BathroomLogicS) BathroomLogicS->onTickBtnClicked();
}

void MainButtonsLogic::onClickToiletBtn() {
    if (!menuGuard()) return;
    onActionButtonClickHouses();
    // Written after onActionButtonClickHouses, so 1 stands whatever that call leaves in
    // clickCount.
    clickCount = 1;
    setShown(toiletWindow_NOFF.get(), true);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruScriptGet().onClickToiletBtnZaru();
}

void MainButtonsLogic::onClickBlanketBtn() {
    if (!menuGuard()) return;
    clickCount = 1;
    sleepLogicS->onBtnClickCallSelector_BLANKET();
    onActionButtonClickHouses();
}

void MainButtonsLogic::onClickMaskBtn() {
    if (!menuGuard()) return;
    clickCount = 1;
    sleepLogicS->onBtnClickCallSelector_MASK();
    onActionButtonClickHouses();
}

namespace {
// The pet is tested before rooms is touched, so an empty pet gives false. Once the pet is in its
// main loop, rooms must be set.
bool sleepSelectorsOpen(const engine::Ref<DogPlayLogic>& pet, const engine::Ref<SwitchHousesLogic>& rooms) {
    return !DogPlayLogic::tutorialRunning && pet && pet->isInMainLoop() && rooms->isClickableSwitcher();
}
} // namespace

void MainButtonsLogic::onClickBlanket() {
    if (sleepSelectorsOpen(dogPlayLogicS, switchHousesLogicS))
        sleepLogicS->onBtnClickCallSelector_BLANKET();
}

void MainButtonsLogic::onClickMask() {
    if (sleepSelectorsOpen(dogPlayLogicS, switchHousesLogicS))
        sleepLogicS->onBtnClickCallSelector_MASK();
}

// Records the press as a flag and calls no kitchen logic. A clickCount of 7 from sleep or 3 from
// the health menu drops the press.
void MainButtonsLogic::onFoodGiveClicked() {
    if (clickCount != 1 || stopClicksSet()) return;
    playClick();
    foodGiveClicked = true;
}

void MainButtonsLogic::onWaterGiveClicked() {
    if (clickCount != 1 || stopClicksSet()) return;
    playClick();
    waterGiveClicked = true;
}

void MainButtonsLogic::onToothClicked() {
    if (clickCount != 1 || stopClicksSet()) return;
    clickCount = 1;
    onActionButtonClickHouses();
    handleToothTablet();
    playClick();
    toothClicked = true;
}

// Does not ask for clickCount 1 as onToothClicked does; an accepted press forces it to 1.
void MainButtonsLogic::onShowerClicked() {
    if (stopClicksSet()) return;
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
    showerClicked = true;
}

void MainButtonsLogic::onTickClicked() {
    if (stopClicksSet()) return;
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
    tickClicked = true;
}

void MainButtonsLogic::onFleaClick() {
    if (stopClicksSet()) return;
    playClick();
    fleaClicked = true;
}

void MainButtonsLogic::onSleepClicked() {
    sleepClicked = true;
    // 7 is not 1, so the handlers that ask for 1 drop their presses from here on. onWakeUpClicked
    // leaves 0, which they refuse too until something sets 1 again.
    clickCount = kSleeping;
    ribbonHideIfShown();
    closeItemsForHouse();
}

void MainButtonsLogic::onWakeUpClicked() {
    sleepClicked = false;
    clickCount = 0;
}

void MainButtonsLogic::snackCallFromAdsNew() {
    snackLogicS->onSnackClick();
}

void MainButtonsLogic::poopGameEndPass() {
    if (dogPlayLogicS) dogPlayLogicS->endPoopGame();
}

void MainButtonsLogic::setActionButtonNotBusyAgainPooLoo() {
    if (dogPlayLogicS) dogPlayLogicS->actionButtonResetWelcomePooLoo();
}

void MainButtonsLogic::onClickHealth() {
    if (clickCount != 1) return;
    playClick();
    if (buttonToFront) {
        // The old place among the siblings must be read before the move to index, which replaces
        // it.
        storeIndex = buttonToFront->siblingIndex();
        buttonToFront->setSiblingIndex(index);
    }
    // A second press finds 3 instead of 1 and returns at the top, so storeIndex is not overwritten
    // with the moved place.
    clickCount = kHealthMenu;
    healthClicked = true;
    setShown(FleeB_1.get(), true);
    setShown(TicksB_2.get(), true);
}

void MainButtonsLogic::onClickHygiene() {
    if (clickCount == 1) onClickLivingRoom();
}

// Tests nothing and leaves clickCount as it is. onClickHygiene makes the clickCount test before
// coming here; another caller has to decide for itself whether the press is allowed.
void MainButtonsLogic::onClickLivingRoom() {
    playClick();
    bathRoomClicked = true;
    setShown(ToothB_1.get(), true);
    setShown(ShowerB_2.get(), true);
}

} // namespace paw
