/*
 * Runs the clean-up game around the trash bin. startGamePoops shows the poops and resets the
 * state; a poop that lands in the bin raises the shared countyPoopy from its own script, and
 * update polls that count until it reaches ten. triggerEnd then schedules endPoopGame, which
 * saves, pays the coins and frees the action button, and a later timer hides the poops. A thrown
 * gift takes a shorter way that shares leave but neither counts nor pays. Timers are cancelled by
 * name, so the strings given to invoke and cancelInvoke have to match.
 */
#include "game/care/accidents/EndGamePoop.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr int kOutdoors = 6;
constexpr float kGuidanceFirst = 0.5f, kGuidancePeriod = 4, kGuidanceGlide = 2;
constexpr float kPleaseCleanDelay = 4;
constexpr float kWhineDelay = 7.5f, kEndDelay = 0.1f, kHideDelay = 1.5f, kGiftLeaveDelay = 2.5f;
constexpr int kPictureLine = 2, kLineCycle = 7;
constexpr engine::Vector2 kHandOnPoop{0.55f, -0.5f}, kHandOnBin{0, 2};
constexpr float kHandSpeed = 1;

// The script sits on the holder's first child. Null covers an unset holder, an empty one and a
// child without the script, so callers need a single test.
poopPickUp* poopOf(const engine::Ref<engine::GameObject>& holder) {
    if (!holder || holder->transform().childCount() == 0) return nullptr;
    return holder->transform().getChild(0)->gameObject().getComponent<poopPickUp>();
}

bool firstCleanUpPending() {
    return device::saveFile().loadInt(EndGamePoop::pooCleanKey, 0) == 0;
}
} // namespace

// Without a switchHousesLogic the answer is false, so the pet still speaks its lines.
bool EndGamePoop::outdoors() const {
    return switchHousesLogic && switchHousesLogic->currentPosition == kOutdoors;
}

void EndGamePoop::start() {
    // Shown once means an accident is waiting: a scene left mid-game brings it back.
    device::saveFile().saveInt(poopGameKey, 1);
    trashBinAnim = gameObject().getComponent<engine::Animator>();
}

void EndGamePoop::startGamePoops() {
    if (firstCleanUpPending()) {
        // A second start while the guidance is running would otherwise leave two repeating timers
        // under one name.
        cancelInvoke("pooTutorialA");
        invokeRepeating("pooTutorialA", kGuidanceFirst, kGuidancePeriod, [this] { pooTutorialA(); });
    }
    if (dogReactsToTalk && !outdoors()) dogReactsToTalk->poopEmbarased1();
    invoke("sayTHisAfterTime", kPleaseCleanDelay, [this] { sayTHisAfterTime(); });
    gameObject().setActive(true);
    if (enableTouchCollider) enableTouchCollider->setActive(true);
    for (const engine::Ref<engine::GameObject>& holder : poop) {
        if (!holder) continue;
        holder->setActive(true);
        // Clears the dropped mark of the last game; a poop that kept it would ignore the bin and
        // not be counted.
        if (poopPickUp* p = poopOf(holder)) p->restartBooleanOnce();
        if (auto* anim = holder->getComponent<engine::Animator>()) anim->setBool("start", true);
    }
    // The holders' places are recorded in the first game, before anything is dragged. Later games
    // keep these values, and startPoopGame moves the holders back to them.
    if (!saveOncePositionPoopy) {
        saveOncePositionPoopy = true;
        for (size_t i = 0; i < poop.size(); ++i)
            if (poop[i]) poopPos[i] = poop[i]->transform().position();
    }
    startPoopGame();
}

void EndGamePoop::startPoopGame() {
    if (mainButtonsLogic) mainButtonsLogic->setActionBtnBusy();
    countTimesUp = 0;
    for (size_t i = 0; i < poop.size(); ++i)
        if (poop[i]) poop[i]->transform().setPosition(poopPos[i]);
    // Both the end mark and the count must be reset: a count left at ten would end the new game at
    // the next update.
    doOnceAn = false;
    countyPoopy = 0;
    if (switchHousesCollider) switchHousesCollider->setEnabled(false);
}

// Counts the releases of ordinary poops. The second one speaks the picture line and pushes the
// clean-up plea back by four seconds; the seventh sets the count to 0, so the picture line returns
// on releases 9 and 16.
void EndGamePoop::sayThisOnUp() {
    ++countTimesUp;
    if (countTimesUp == kPictureLine) {
        if (dogReactsToTalk && !outdoors()) dogReactsToTalk->poopDontTakeApicture();
        cancelInvoke("sayTHisAfterTime");
        invoke("sayTHisAfterTime", kPleaseCleanDelay, [this] { sayTHisAfterTime(); });
    }
    if (countTimesUp == kLineCycle) countTimesUp = 0;
}

void EndGamePoop::update() {
    // The count is raised from collisions, so it may pass ten between two updates; hence the test
    // for at least ten. doOnceAn keeps the end from being triggered again every frame.
    if (countyPoopy >= poops && !doOnceAn) triggerEnd();
}

// Stops the pending plea before the thanks. The game itself ends 0.1 seconds later, the poops
// disappear 1.5 seconds after that, and the whining system is set going at 7.5 seconds.
void EndGamePoop::triggerEnd() {
    doOnceAn = true;
    cancelInvoke("sayAfterTime2");
    cancelInvoke("sayTHisAfterTime");
    if (dogReactsToTalk && !outdoors()) dogReactsToTalk->poopThankYouMaster();
    invoke("restartWhineSys", kWhineDelay, [this] { restartWhineSys(); });
    invoke("endPoopGame", kEndDelay, [this] { endPoopGame(); });
}

void EndGamePoop::testStopPoop() {
    triggerEnd();
}

void EndGamePoop::sayAfterTime2() {
    if (dogReactsToTalk && !outdoors()) dogReactsToTalk->poopcleanIt2();
}

void EndGamePoop::restartWhineSys() {
    if (dogReactsToTalk && !outdoors()) dogReactsToTalk->setWhineSystemNow();
}

void EndGamePoop::cancelGuidance() {
    cancelInvoke("pooTutorialA");
    cancelInvoke("pooTutorialB");
}

// What the end of a game and a thrown gift share: the bin leaves and the home comes back.
void EndGamePoop::leave() {
    cancelGuidance();
    if (playWinSfx) playWinSfx->play();
    if (enableTouchCollider) enableTouchCollider->setActive(false);
    if (catoJumpGwallScript) catoJumpGwallScript->jumpAndGhostWall();
    if (trashBinAnim) trashBinAnim->setTrigger("Out");
}

void EndGamePoop::endPoopGame() {
    // The hand is taken away and the key written on the first finished clean-up; from then on
    // startGamePoops schedules no guidance.
    if (firstCleanUpPending()) {
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
        device::saveFile().saveInt(pooCleanKey, 1);
    }
    // Clears the mark that start wrote, so that no accident is waiting any more.
    device::saveFile().saveInt(poopGameKey, 0);
    leave();
    if (mainButtonsLogic) {
        mainButtonsLogic->poopGameEndPass();
        mainButtonsLogic->setActionButtonNotBusyAgainPooLoo();
    }
    if (dogPlayLogicS) dogPlayLogicS->onEndPooGame();
    invoke("deActivateAllObjects", kHideDelay, [this] { deActivateAllObjects(); });
    ReturnInfo* hub = ReturnInfo::Instance();
    // The amount to pay comes from the hub, so without one no coins are shown or saved.
    if (coinAnimateGetCoinsLogicS && hub)
        coinAnimateGetCoinsLogicS->showCoinsAndSaveCoins(hub->rewardCoinsAmountGet(coinsReward, 0));
}

// Runs after the bin's leaving animation has been triggered. It turns the touch collider that
// leave switched off back on, and lets the player change houses again, which startPoopGame had
// blocked.
void EndGamePoop::deActivateAllObjects() {
    if (enableTouchCollider) enableTouchCollider->setActive(true);
    for (const engine::Ref<engine::GameObject>& holder : poop)
        if (holder) holder->setActive(false);
    if (switchHousesCollider) switchHousesCollider->setEnabled(true);
}

void EndGamePoop::onPoopNaughtyGiftThrow() {
    // Another gift restarts the wait, so gifts thrown at 0 and 2 seconds make the bin leave once,
    // at 4.5 seconds.
    cancelInvoke("delayedEndNaughtyItems");
    invoke("delayedEndNaughtyItems", kGiftLeaveDelay, [this] { delayedEndNaughtyItems(); });
}

void EndGamePoop::delayedEndNaughtyItems() {
    leave();
    if (dogPlayLogicS) dogPlayLogicS->onEndPooGame();
}

// Returns the first poop in array order that has not met the bin, or null when none is left. The
// caller does not own the pointer.
engine::GameObject* EndGamePoop::getPoopForTutorial() const {
    for (const engine::Ref<engine::GameObject>& holder : poop)
        if (poopPickUp* p = poopOf(holder); p && !p->isPooDropped()) return &p->gameObject();
    return nullptr;
}

// One round of the guidance: the hand appears on a poop and two seconds later glides to the bin.
// Rounds start at 0.5, 4.5 and 8.5 seconds, so a glide begins before the next round. With no poop
// left, both timers stop.
void EndGamePoop::pooTutorialA() {
    engine::GameObject* next = getPoopForTutorial();
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (!next) {
        cancelGuidance();
        return;
    }
    if (effects)
        effects->showHandHelperIn(nullptr, next, false, 0, false, true, kHandOnPoop.x, kHandOnPoop.y);
    invoke("pooTutorialB", kGuidanceGlide, [this] { pooTutorialB(); });
}

void EndGamePoop::pooTutorialB() {
    cancelInvoke("pooTutorialB");
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->showHandHelperLerpToWspeed(nullptr, &gameObject(), false, 0, false, true, kHandOnBin.x,
                                            kHandOnBin.y, kHandSpeed);
}

void EndGamePoop::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() == petItemTag && trashBinAnim) trashBinAnim->setTrigger("pethit");
}

} // namespace paw
