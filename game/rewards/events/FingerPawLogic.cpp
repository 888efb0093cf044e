/*
 * Runs the hold-the-paw game on timers. A touch starts the winThisGame timer and a lift before it
 * fires cancels it, which costs a try or, once the tries are used up, loses the game. gameHasEnded
 * closes the game to further touches, and the result goes to RandomEventsLogic as pawEvent.
 */
#include "game/rewards/events/FingerPawLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

namespace {
constexpr engine::Vector2 kPawBorderCollie{-377, -290}, kPawShibaInu{-386, -230};
constexpr float kHandOffsetX = -0.65f, kHandOffsetY = -0.45f;

void hideHand() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
}
} // namespace

void FingerPawLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("pawy", pawy);
    needs.need("animyClock", animyClock);
    needs.need("fingerTukAnim", fingerTukAnim);
    needs.need("flashIt", flashIt);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
}

void FingerPawLogic::onEnable() {
    invoke("showHandHelperIn", handAfter, [this] {
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showHandHelperIn(nullptr, pawy.get(), false, 0, true, true, kHandOffsetX, kHandOffsetY);
    });
    // Two breeds get their own paw position; for others the position is left as it stands.
    if (ReturnInfo::getBreed == breeds::borderCollie) pawy->rectTransform()->setAnchoredPosition(kPawBorderCollie);
    if (ReturnInfo::getBreed == breeds::shibaInu) pawy->rectTransform()->setAnchoredPosition(kPawShibaInu);
    gameHasEnded = false;
    fingerTakesTouch = true;
    animyClock->gameObject().setActive(true);
    animyClock->setTrigger("in");
    timesOFF = 0;
}

void FingerPawLogic::onTouch() {
    if (gameHasEnded || !fingerTakesTouch) return;
    dogPlayLogicS->CommandReactionPaw();
    // Dropping the pending timer first makes each touch start the full hold time again.
    cancelInvoke("winThisGame");
    invoke("winThisGame", timeToHoldFinger, [this] { winThisGame(); });
    animyClock->setTrigger("touch");
}

void FingerPawLogic::backToLoop(bool reactions) {
    // The latest call decides whether reactions are passed on, since it replaces a reset still
    // waiting.
    cancelInvoke("resetToMainNow");
    invoke("resetToMainNow", backToLoopAfter, [this, reactions] {
        dogPlayLogicS->resetToMainNow(reactions);
    });
}

void FingerPawLogic::hideIn(float seconds) {
    invoke("hideGame", seconds, [this] { gameObject().setActive(false); });
}

void FingerPawLogic::onTouchOFF() {
    // A pending winThisGame means that a finger is down and being timed, so a lift without an
    // accepted touch costs no try.
    if (gameHasEnded || !isInvoking("winThisGame")) return;
    cancelInvoke("winThisGame");
    cancelInvoke("fingerBack");
    flashIt->setActive(true);
    // With timesToTry at 2, the first lift makes timesOFF 1 and resets without reactions, the
    // second makes it 2 and resets with them, and the third loses.
    if (timesOFF < timesToTry) {
        animyClock->setTrigger("zero");
        ++timesOFF;
        backToLoop(timesOFF >= timesToTry);
        // Touches are refused until fingerBack runs a second later, while the finger target
        // animates out and in again.
        fingerTakesTouch = false;
        fingerTukAnim->setTrigger("out");
        invoke("fingerBack", fingerBackAfter, [this] {
            fingerTakesTouch = true;
            fingerTukAnim->setTrigger("in");
        });
        return;
    }
    lose();
    backToLoop(true);
    animyClock->setTrigger("out");
}

void FingerPawLogic::lose() {
    gameHasEnded = true;
    hideHand();
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::pawEvent, 0, false);
    fingerTukAnim->setTrigger("out");
    hideIn(hideAfter);
}

// The win is reported after hideAfter, 1 second, and the object is hidden after hideAfterWin, 3
// seconds, so the report comes first.
void FingerPawLogic::winThisGame() {
    gameHasEnded = true;
    cancelInvoke("fingerBack");
    fingerTukAnim->setTrigger("out");
    invoke("reportWin", hideAfter, [this] {
        hideHand();
        randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::pawEvent, 0, true);
    });
    hideIn(hideAfterWin);
}

// Stopping an unfinished game counts as a loss; after an end it does nothing, so no second result
// is sent.
void FingerPawLogic::disableThisGame() {
    if (gameHasEnded) return;
    lose();
}

} // namespace paw
