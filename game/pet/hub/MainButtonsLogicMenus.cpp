/*
 * Turns presses of the action button into opening a room's menu, closing it or ending a running
 * care loop. Two press handlers share clickCount: onActionButtonClickHouses() opens and closes
 * room menus, while onActionButtonClick() ends open features by their flags. Both can run
 * toDefaultLoopDogy(), which stops a loop and moves the counter to 8 or 10, so that the count
 * tells a stopped loop from a plain menu press. The room menus are data: actionButtonSetLogic
 * picks a row of roomOf(), whose trigger names drive btnMainAnim.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/World.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/recordRepeatLogic.hpp"

#include <array>

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
// Counter values of the action button.
constexpr int kMenuOpen = 1;
constexpr int kClosingPress = 2;
// The loop values work in pairs, because a press adds one after the loop is stopped: 8 becomes 9
// and 10 becomes 11. Changing one value of a pair alone breaks the match in the press handlers.
constexpr int kFleaLoopEnded = 8;
constexpr int kJustAMoment = 9;
constexpr int kCareLoopEnded = 10;
constexpr int kLockAfterLoop = 11;

// Drops triggers that are set but not yet consumed; bools such as stopClicks keep their value. The
// animator must have a controller, which afterTutorialSetBools() checks first.
void clearTriggers(engine::Animator& animator) {
    for (const auto& p : animator.controller()->parameters())
        if (p.kind == engine::AnimatorController::Parameter::Kind::Trigger) animator.resetTrigger(p.name);
}
} // namespace

// House numbers start at 1: 1 gives the living room, 7 the garden, while 0 or 8 gives null. The
// table is static, so a returned pointer stays valid after the call.
const MainButtonsLogic::Room* MainButtonsLogic::roomOf(int house) {
    static const std::array<Room, 7> rooms{{
        {"livingIN", "livingOUT", &MainButtonsLogic::secretsShowBtn, &MainButtonsLogic::livingRoomClicked},
        {"kitchenIN", "kitchenOUT", &MainButtonsLogic::TranslatorBtn, &MainButtonsLogic::kitchenClicked},
        {"bedroomIN", "bedroomOUT", &MainButtonsLogic::diplomaBtn, &MainButtonsLogic::bedRoomClicked},
        {"bathroomIN", "bathroomOUT", &MainButtonsLogic::toiletBtn, &MainButtonsLogic::bathRoomClicked},
        {"yourIN", "yourOUT", &MainButtonsLogic::PlayGamesB, &MainButtonsLogic::yourRoomClicked},
        {"outdoorsIN", "outdoorsOUT", &MainButtonsLogic::InviteWalkBtn, &MainButtonsLogic::outdoorsClicked},
        {"gardenIN", "gardenOUT", &MainButtonsLogic::toolsBtn, &MainButtonsLogic::gardenClicked},
    }};
    if (house < 1 || house > static_cast<int>(rooms.size())) return nullptr;
    return &rooms[static_cast<size_t>(house - 1)];
}

void MainButtonsLogic::playClick() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(sfx::click, 1);
}

// The lock is kept as a bool in the animator, not in a field, so it is read back from there.
bool MainButtonsLogic::stopClicksSet() const {
    return btnMainAnim->getBool(stopClicks);
}

bool MainButtonsLogic::tutorialRuns() const {
    return DogPlayLogic::tutorialRunning;
}

// Holds only while the counter is exactly 1; a stopped loop, which leaves 8 or 10, does not pass
// as an open menu.
bool MainButtonsLogic::menuGuard() const {
    return clickCount == kMenuOpen && !stopClicksSet() && !tutorialRuns();
}

// Without a current tutorial the step reads as 0.
int MainButtonsLogic::tutorialStep() const {
    const StartTutorial* tutorial = StartTutorial::current();
    return tutorial ? tutorial->position : 0;
}

void MainButtonsLogic::tutorialNext(int jumpTo) {
    if (StartTutorial* tutorial = StartTutorial::current()) tutorial->tutorialPositions(jumpTo);
}

void MainButtonsLogic::ribbonHideIfShown() {
    setShown(helperRibbon.get(), false);
}

void MainButtonsLogic::hideHelper() {
    setShown(helperRibbon.get(), false);
    setShown(handHelp_NOFF.get(), false);
}

// One press from a closed menu counts 0 to 1 and opens it; the next counts 1 to 2, closes it and
// returns to 0. A press during a shower loop goes 0, 10, 11 instead: the loop stops, the pet asks
// for a moment and no menu opens.
void MainButtonsLogic::onActionButtonClickHouses() {
    playClick();
    // Showing its confirm picture, the button settles the flowers being placed.
    if (GardenLogic::moveFlower) gardenLogicS->disableMoveFlowers();
    // A sleeping pet leaves the counter and the flags untouched, so the press has no later effect.
    if (sleepClicked) {
        lightSwitchLogicS->showWakeMeUp();
        return;
    }
    // This has to run before the increment, since it may replace the counter with 8 or 10 and the
    // branches below test that value plus one.
    toDefaultLoopDogy();
    ++clickCount;
    // Ending the flea loop gives 9 and leaves the button pressable; the other loops give 11 and
    // turn its press handling off until a reset turns it on again.
    if (clickCount == kLockAfterLoop) buttonSwitch::setPressHandling(ActionButton.get(), false);
    if (clickCount == kLockAfterLoop || clickCount == kJustAMoment) {
        dogReactsToTalk->justAmomentSay();
        allBoolToMainFalse();
        // Comes after the test for 9 and 11, which are also above 3. Other high counts fall back
        // to an open menu: a 7 left from sleep becomes 8 here, then 1.
        clickCount = 0;
    } else if (clickCount >= 3) {
        clickCount = kMenuOpen;
        openItemsForHouse(false);
    } else if (clickCount == kMenuOpen) {
        openItemsForHouse(false);
    } else if (clickCount == kClosingPress) {
        ribbonHideIfShown();
        actionButtonAnimy->setTrigger("click");
        closeItemsForHouse();
        clickCount = 0;
    }
}

// The chain handles one activity per call, in this order, so a second flag that is set waits for a
// later press. The flag and the counter change even when dogPlayLogicS is null.
void MainButtonsLogic::toDefaultLoopDogy() {
    if (fleaClicked) {
        hideHelper();
        clickCount = kFleaLoopEnded;
        if (dogPlayLogicS) dogPlayLogicS->stopLoopingFleaGoToMain();
        fleaClicked = false;
    } else if (tickClicked) {
        // Unlike the loops, this leaves the counter alone, so in onActionButtonClickHouses() a
        // press at 0 still goes on to open the menu.
        hideHelper();
        tickClicked = false;
    } else if (showerClicked) {
        hideHelper();
        clickCount = kCareLoopEnded;
        if (dogPlayLogicS) dogPlayLogicS->stopLoopingShowrVideoAndGoToMain();
        showerClicked = false;
    } else if (toothClicked) {
        hideHelper();
        clickCount = kCareLoopEnded;
        objectSwitch::fireOn(cloudyTablet, "out");
        if (dogPlayLogicS) dogPlayLogicS->stopLoopingToothBrushGoToEndCancelIt();
        toothClicked = false;
    } else if (foodGiveClicked || waterGiveClicked) {
        hideHelper();
        clickCount = kCareLoopEnded;
        if (dogPlayLogicS) dogPlayLogicS->stopLoopingVideoGoFromWaitFoodToMain();
        foodGiveClicked = false;
        waterGiveClicked = false;
    }
}

// While trashy is shown the press is not counted and opens nothing, but the flag checks further
// down still run.
void MainButtonsLogic::onActionButtonClick() {
    if (isShown(lightBulb.get())) objectSwitch::fireOn(lightBulb, "out");
    playClick();
    // A sleeping pet only asks to be woken; the counter keeps its 7.
    if (sleepClicked) {
        lightSwitchLogicS->showWakeMeUp();
        return;
    }
    const bool carrying = isShown(trashy.get());
    if (!carrying) ++clickCount;
    // Setting the counter to 0 here also keeps the two branches below from matching in the same
    // press.
    if (clickCount == kLockAfterLoop) {
        setActionBtnBusy();
        clickCount = 0;
        dogReactsToTalk->justAmomentSay();
        if (dogPlayLogicS) dogPlayLogicS->actionButtonCallThisOnClickBack();
    }
    if (clickCount == kMenuOpen && !carrying) {
        // May raise the counter to 8 or 10. The closing test is an else branch, so it does not see
        // the new value; after a 10, the next press makes 11 and takes the busy path above.
        toDefaultLoopDogy();
        setShown(writeStuff.get(), false);
        if (isShown(fortuneBall.get())) {
            dogReactsToTalk->exclusiveSetWhineSystemNowReal();
            dogReactsToTalk->TalkOrFortune = 0;
            setShown(fortuneBall.get(), false);
        }
        actionButtonAnimy->setTrigger("click");
    } else if (clickCount == kClosingPress) {
        ribbonHideIfShown();
        clickCount = 0;
    }
    // Closing one of these sets the counter back to 0, so the next press counts as a first one.
    // The parrot, fortune and secrets checks below leave the counter as it is.
    for (bool* flag : {&healthClicked, &kitchenClicked, &bathRoomClicked}) {
        if (!*flag) continue;
        ribbonHideIfShown();
        *flag = false;
        clickCount = 0;
    }
    if (parrotClicked) closeParrot();
    if (fortuneClicked) {
        ribbonHideIfShown();
        fortuneClicked = false;
    }
    if (secretsClicked) {
        secretsClicked = false;
        closeSecrets();
    }
}

void MainButtonsLogic::closeParrot() {
    ribbonHideIfShown();
    parrotClicked = false;
    parrotMainLogic->onClosedParrotCall();
    if (parrotGameB_7)
        if (auto* game = parrotGameB_7->getComponent<parrotGameLogic>()) game->endParrotGame();
}

// At 0 nothing is open, and at 10 a further press would reach 11 and make the button busy, so both
// are passed over.
void MainButtonsLogic::actionButtonLockFix() {
    if (clickCount != 0 && clickCount != kCareLoopEnded) onActionButtonClick();
}

void MainButtonsLogic::ifActionButtonOpenedClose() {
    if (clickCount != 0) onActionButtonClick();
}

// Acts as a second press: 1 becomes 2 and the menu closes, unless the pet sleeps or a care flag
// sends the press down another path.
void MainButtonsLogic::hideHouseButtonsActionRandomEvents() {
    if (clickCount == kMenuOpen && !tutorialRuns()) onActionButtonClickHouses();
}

// Forces the counter to 1 first, so that the press counts as 2 and closes the menu whatever the
// counter held before.
void MainButtonsLogic::onSubBtnClickHide() {
    clickCount = kMenuOpen;
    onActionButtonClickHouses();
}

// A number outside 1 to 7 is ignored and the previous room stays selected.
void MainButtonsLogic::setActionButtonLogicForHouse(int house) {
    if (roomOf(house)) actionButtonSetLogic = house;
}

// A press passes false, as it has set the counter itself. With true the counter becomes 1, as if a
// press had opened the menu, so the next press closes it.
void MainButtonsLogic::openItemsForHouse(bool resetState) {
    if (resetState) {
        clickCount = kMenuOpen;
        if (tutorialRuns()) {
            actionButtonBack();
        } else {
            // Old triggers are cleared before "reset" and the room's own trigger are set; clearing
            // later would wipe those two as well.
            afterTutorialSetBools();
            setActionTotallyReset();
            btnMainAnim->setTrigger("reset");
        }
    }
    openMenuForCurrentRoom();
    hideHelper();
}

void MainButtonsLogic::openMenuForCurrentRoom() {
    const Room* room = roomOf(actionButtonSetLogic);
    if (!room) return;
    // Without a logo sprite the width stays 0, which makes setSponsorLogoImgOnBtn() return without
    // placing anything.
    float width = 0, height = 0;
    if (sponsorLogoImg && !sponsorLogoImg->sprite().empty()) {
        width = logoTextureSize_.x;
        height = logoTextureSize_.y;
    }
    // The row holds pointers to members, so the same code reaches this object's own button here
    // and its own flag below.
    setSponsorLogoImgOnBtn((this->*room->host).get(), width, height);
    btnMainAnim->setTrigger(room->in);
    playClick();
    this->*room->opened = true;
}

void MainButtonsLogic::closeItemsForHouse() {
    hideHelper();
    // In the reset state no "OUT" trigger is sent; closeItemsForHouseFORCED() sends it without
    // this check.
    if (btnMainAnim->getBool(isReseted)) {
        setShown(resetedSFX.get(), true);
        return;
    }
    if (const Room* room = roomOf(actionButtonSetLogic)) btnMainAnim->setTrigger(room->out);
}

void MainButtonsLogic::closeItemsForHouseFORCED() {
    hideHelper();
    if (const Room* room = roomOf(actionButtonSetLogic)) btnMainAnim->setTrigger(room->out);
}

void MainButtonsLogic::hideAllBtnsNewForced() {
    btnMainAnim->setTrigger("reset");
}

// Clears the activity flags but not the room flags or sleepClicked, which resetAllBtnsState()
// covers in part. During a tutorial stopClicks keeps its value.
void MainButtonsLogic::allBoolToMainFalse() {
    if (!tutorialRuns()) btnMainAnim->setBool(stopClicks, false);
    clickCount = 0;
    for (bool* flag : {&secretsClicked, &parrotClicked, &fortuneClicked, &healthClicked, &fleaClicked,
                       &tickClicked, &showerClicked, &toothClicked, &foodGiveClicked, &waterGiveClicked})
        *flag = false;
}

void MainButtonsLogic::resetAllBtnsState() {
    for (bool* flag : {&kitchenClicked, &bathRoomClicked, &foodGiveClicked, &waterGiveClicked,
                       &bedRoomClicked, &gardenClicked, &sleepClicked})
        *flag = false;
}

// The press runs first to end a loop. It may stop at 11 with press handling off, or open a menu
// and leave 1, so handling and counter are set again afterwards.
void MainButtonsLogic::resetActionButtonBoolEveryt() {
    if (!clickedHelper) return;
    onActionButtonClickHouses();
    buttonSwitch::setPressHandling(ActionButton.get(), true);
    clickCount = 0;
    setAllButtonsClickable();
}

// With the flag down, the next press no longer tries to stop the tooth brushing loop; the loop
// itself is not stopped here.
void MainButtonsLogic::setActionToResetToothBrush() {
    clickCount = 0;
    toothClicked = false;
}

void MainButtonsLogic::setActionBtnToResetNew() {
    ribbonHideIfShown();
    closeItemsForHouse();
    clickCount = 0;
}

void MainButtonsLogic::setActionBtnBusy() {
    buttonSwitch::setPressHandling(ActionButton.get(), false);
    actionButtonAnimy->setTrigger("BUSY");
    if (auto* image = ActionButton->getComponent<engine::Image>()) image->setOverrideSprite(BusyS);
}

// Restores press handling and the animator but not the counter; completeActionBtnReset() restores
// the counter and the picture but not the animator.
void MainButtonsLogic::setActionTotallyReset() {
    buttonSwitch::setPressHandling(ActionButton.get(), true);
    actionButtonBack();
}

void MainButtonsLogic::actionButtonBack() {
    actionButtonAnimy->setBool(busy, false);
    // A "BUSY" trigger still waiting could otherwise take effect after "back".
    actionButtonAnimy->resetTrigger("BUSY");
    actionButtonAnimy->setTrigger("back");
}

void MainButtonsLogic::setActionBtnNotBusyAgain() {
    if (dogPlayLogicS) dogPlayLogicS->actionButtonResetWelcome();
}

void MainButtonsLogic::completeActionBtnReset() {
    setActionButtonIconToConfirmLayout(false);
    buttonSwitch::setPressHandling(ActionButton.get(), true);
    clickCount = 0;
}

void MainButtonsLogic::setActionButtonIconToConfirmLayout(bool layoutOrNormal) {
    if (auto* image = ActionButton->getComponent<engine::Image>()) {
        image->setOverrideSprite("");
        image->setSprite(std::string(layoutOrNormal ? confirmBtn : actionbtn));
    }
}

void MainButtonsLogic::afterTutorialSetBools() {
    if (btnMainAnim->controller()) clearTriggers(*btnMainAnim);
}

void MainButtonsLogic::clearAllGames() {
    // Each open room closes its menu; the old feature flags only drop their ribbon.
    auto closeRoom = [this](bool& flag, std::string_view out) {
        if (!flag) return;
        ribbonHideIfShown();
        flag = false;
        if (!out.empty()) btnMainAnim->setTrigger(out);
        clickCount = 0;
    };
    closeRoom(healthClicked, "");
    // Has to precede closeRoom(), which clears the flag tested here.
    if (kitchenClicked) cancelGames->stopFoodGame();
    closeRoom(kitchenClicked, "kitchenOUT");
    closeRoom(bathRoomClicked, "bathroomOUT");
    closeRoom(gardenClicked, "gardenOUT");
    closeRoom(bedRoomClicked, "bedroomOUT");
    closeRoom(livingRoomClicked, "livingOUT");
    if (parrotClicked) closeParrot();
    if (fortuneClicked) {
        ribbonHideIfShown();
        fortuneClicked = false;
    }
    if (fortuneBallReal) {
        ribbonHideIfShown();
        onCloseFortuneBall();
    }
    closeRoom(yourRoomClicked, "yourOUT");
    closeRoom(outdoorsClicked, "outdoorsOUT");
}

} // namespace paw
