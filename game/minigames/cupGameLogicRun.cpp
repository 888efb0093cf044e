/*
 * Plays the crane phase after a right pick and settles the coins and XP when a run ends.
 * startCraneGame and stopCraneGame mirror each other: camera, canvas mode and pet are changed and
 * later put back, partly through delayed calls. claimPrizeAndStopGame and
 * onGoBackToMainClickReallyGo both pay through payHalf, with hasClaimedHalfReward keeping the exit
 * from paying again after a claim. The part taken away stays in coinsRemoved and xpRemoved, which
 * giveRewardItemsInListOnWatchedAd draws on.
 */
#include "game/minigames/cupGameLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/cup/CupUi.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/vehicle/coinWalkLogic.hpp"

namespace paw {

using cupUi::setText;
using cupUi::shown;
using cupUi::trigger;

namespace {
constexpr engine::Vector3 kCraneCameraPos{27, 8, 0};
constexpr engine::Vector3 kPetAtCrane{18.45f, 10.5f, 0}, kPetAtTable{-12.5f, 6, 0};
constexpr float kPetCraneScale = 0.65f;
// The crane starts after 1.1 seconds because the camera change takes cameraTime, 1 second. The
// short pet delay lets the puff appear where the pet still stands.
constexpr float kPetMoveDelay = 0.2f, kCraneStartDelay = 1.1f, kItemDropDelay = 1;
constexpr float kPuffScale = 6;
constexpr float kItemScale = 0.4f, kItemDropHeight = 7;
constexpr engine::Vector3 kLargeXpPos{0, 200, 0};
constexpr float kRestartInDelay = 0.1f;

void showLargeXp(float delay, int xp) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showLargeXpDelayed(delay, xp, kLargeXpPos, cupGameLogic::largeXpScale, cupGameLogic::xpCanvas);
}
} // namespace

// ---- the crane phase ----

void cupGameLogic::changeCameraSize(float to) {
    // Starts from the size the camera has now, so a change begun during another one does not jump;
    // lateUpdate does the rest.
    cameraSizeActual = cameraMainCam->orthographicSize();
    cameraSizeToGo = to;
    timeStart = engine::Time::time();
    changingCameraSize = true;
}

// A world-space canvas stays at the table when the camera travels to the crane, while a
// camera-space one would go along with it.
void cupGameLogic::setCanvasesWorld(bool world) {
    const auto mode = world ? engine::Canvas::RenderMode::WorldSpace : engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvasBack->setRenderMode(mode);
    canvasCupGame->setRenderMode(mode);
}

void cupGameLogic::puffAtPet() {
    if (!puffFab) return;
    engine::GameObject& puff = world().instantiate(puffFab);
    puff.transform().setPosition(backgroundPlayer->transform().position());
    puff.transform().setLocalScale({kPuffScale, kPuffScale, kPuffScale});
}

void cupGameLogic::moveDoggo(engine::Vector3 to, engine::Vector3 scale) {
    backgroundPlayer->transform().setPosition(to);
    backgroundPlayer->transform().setLocalScale(scale);
}

void cupGameLogic::startCraneGame() {
    changeCameraSize(craneCameraSize);
    boxBuilderGameS->gameObject().setActive(true);
    setCanvasesWorld(true);
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->startLerpingNewObject(cameraMainObject.get(), cameraOriginalPos, kCraneCameraPos, 0, 0, cameraTime);
    puffAtPet();
    // Read before moveDoggoA shrinks the pet, because stopCraneGame restores it. A scale of 1
    // becomes 0.65 at the crane.
    originalScale = backgroundPlayer->transform().localScale();
    invoke("moveDoggoA", kPetMoveDelay, [this] { moveDoggo(kPetAtCrane, originalScale * kPetCraneScale); });
    invoke("startCraneUi", kCraneStartDelay, [this] {
        boxBuilderGameS->UIcontroller(1);
        boxBuilderGameS->onClickStartGame();
    });
}

void cupGameLogic::dropCoinsFromCrainIntoBarrel(int itemQuantity) {
    giveCoinsInt = itemQuantity;
    setCoinsDrop->makeThisManyCoins(itemQuantity, kItemDropDelay);
}

void cupGameLogic::dropItemFromCrainIntoBarrel(engine::GameObject* item) {
    itemReward = item;
    invoke("giveItemReward", kItemDropDelay, [this] {
        if (!itemReward) return;
        engine::GameObject& item = *itemReward;
        // As a child of coinParent the item counts in onGoBackToMainClick's check for things left
        // in the basket. Its velocity is cleared so that it falls from rest, 7 units above the
        // basket.
        item.transform().setParent(&coinParent->transform(), true);
        item.transform().setLocalScale({kItemScale, kItemScale, kItemScale});
        if (auto* body = item.getComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        item.transform().setPosition(coinParent->transform().position() + engine::Vector3{0, kItemDropHeight, 0});
    });
}

void cupGameLogic::stopCraneGame() {
    changeCameraSize(cameraSize);
    boxBuilderGameS->UIcontroller(2);
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->startLerpingNewObject(cameraMainObject.get(), cameraMainObject->transform().position(),
                                      cameraOriginalPos, 0, 0, cameraTime);
    puffAtPet();
    invoke("moveDoggoB", kPetMoveDelay, [this] { moveDoggo(kPetAtTable, originalScale); });
    // Waits 1.1 seconds, until the 1 second camera move is over, so the canvases do not attach to
    // a view that is still travelling.
    invoke("canvasesBack", kCraneStartDelay, [this] { setCanvasesWorld(false); });
}

// ---- the end of a run ----

void cupGameLogic::payHalf() {
    // Counted before the deletion, since coinsLeft is the difference: 10 coins with 5 removed pay
    // 5. Another call would take from what is left and pay again, so callers must let it run once
    // per run.
    const int n = setCoinsDrop->getCoinAmountInBasket();
    coinsRemoved = setCoinsDrop->deleteHalfCoinsBeforeAdsReturnDeletedCoins();
    xpRemoved = setCoinsDrop->deleteHalfXpsBeforeAdsReturnDeletedXp();
    coinsLeft = n - coinsRemoved;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", coinsLeft);
}

void cupGameLogic::resetSpeed() {
    currentLevel = 1;
    speedMultiplyer = speedMultiplyerStarted;
    speed = startedSpeed;
}

void cupGameLogic::claimPrizeAndStopGame() {
    const std::string lang = language();
    const LanguageChangeClass* t = texts();
    // Level 2 or more means at least one right pick, so there is something to pay. The level drops
    // to 1 at the end, which sends a repeated call down the other branch and keeps it from paying
    // twice.
    if (currentLevel >= 2) {
        shown(coonObject.get(), true);
        restartTimer("showEndUiRight", endUiDelay, &cupGameLogic::showEndUiRight);
        trigger(startButton.get(), "out");
        shown(MakeAchoice_NextLevel.get(), false);
        payHalf();
        coinWalkLogicS->setCoinsHaveActually();
        // The popup adds the XP to the pet as it shows them.
        showLargeXp(largeXpDelay, xpHolderTogether - xpRemoved);
        hasClaimedHalfReward = true;
        if (t) say(t->cupgamerestart(lang));
        trigger(claimButton.get(), "click");
        setText(startButtonText.get(), "Restart");
    } else {
        // With the animator off, the button can be put at its anchor without an animation moving
        // it; setBtnRestartIn turns it on again 0.1 seconds later.
        if (auto* animator = startButton->getComponent<engine::Animator>()) animator->setEnabled(false);
        if (engine::RectTransform* rect = startButton->rectTransform()) rect->setAnchoredPosition({0, 0});
        setText(startButtonText.get(), "Restart");
        restartTimer("setBtnRestartIn", kRestartInDelay, &cupGameLogic::setBtnRestartIn);
        trigger(claimButton.get(), "click");
        shown(MakeAchoice_NextLevel.get(), false);
        if (t) say(t->cupgamerestart(lang));
    }
    // Comes last, because the branch above depends on the level reached.
    resetSpeed();
}

void cupGameLogic::setBtnRestartIn() {
    startButton->setActive(true);
    if (auto* animator = startButton->getComponent<engine::Animator>()) {
        animator->setEnabled(true);
        animator->setTrigger("in");
    }
}

void cupGameLogic::showEndUiRight() {
    shown(EndUi.get(), true);
}

void cupGameLogic::onGoBackToMainClick() {
    if (coinParent->transform().childCount() > 0) {
        WarningLooseItems_NOFF->setActive(true);
        return;
    }
    onGoBackToMainClickReallyGo();
}

void cupGameLogic::onGoBackToMainClickReallyGo() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) hub->setCraneReward(0, 0, false);
    // Skipped after a claim, which has already paid. The XP is added without the popup since the
    // scene is being left: 12 XP with 6 removed add 6.
    if (!hasClaimedHalfReward) {
        payHalf();
        if (hub) hub->silentAddXps(xpHolderTogether - xpRemoved);
        hasClaimedHalfReward = true;
    }
    sceneTransitions->goToMain();
}

void cupGameLogic::giveRewardItemsInListOnWatchedAd() {
    if (eventInfoLogicS) eventInfoLogicS->showRewardCupGame(xpRemoved, coinsRemoved);
    setCoinsDrop->deleteAllCoinsAndXp();
    showLargeXp(largeXpDelay, xpRemoved);
    trigger(claimButton.get(), "out");
    // Level 0 makes startLevel1 begin a new run with an empty basket, and showLevelText then turns
    // it into 1.
    currentLevel = 0;
    setText(startButtonText.get(), playText);
    setText(lvlText.get(), welcomeLevelText);
    invoke("refreshCoinsHaveTxt", largeXpDelay, [this] { coinWalkLogicS->setCoinsHaveActually(); });
}

void cupGameLogic::restartButtonsWatchedAd() {
    shown(startButton.get(), true);
    trigger(startButton.get(), "centerIn");
    shown(MakeAchoice_NextLevel.get(), false);
}

} // namespace paw
