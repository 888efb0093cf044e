/*
 * Shows one reusable helper hand that points at a target, and gives access to the guide Zaru, both
 * built from prefabs on first use. The hand's show methods run prepareHand first, which picks the
 * canvas or the world form, then turn the hand, start its move to the target and set a timer that
 * hides it. Questions about Zaru leave him uncreated; zaruScriptGet is what builds him.
 */
#include "game/core/effects/lerpingGlobal.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// Child indexes under the hand's animated object. The prefab must keep this order, since handPart
// finds the two hands by place and not by name.
constexpr size_t kUiHand = 0;
constexpr size_t kWorldHand = 1;
constexpr float kUiTravel = 1.0f;
constexpr float kWorldTravel = 0.7f;
constexpr float kUiTurn = 30, kUiTurnFlipped = -140;
constexpr float kWorldTurn = 30, kWorldTurnFlipped = -45;
const Vector3 kUiFingertip{50, -50, 0};
const Vector3 kUiFingertipFlipped{-50, 50, 0};
} // namespace

// ---- the hand ----

GameObject& lerpingGlobal::handHelperGet() {
    // Builds the hand on first use and looks up its Animator two levels down. A prefab without
    // that child leaves the animator null, so callers test it before triggering.
    if (!handHelper) {
        GameObject& hand = world().instantiate(handHelperFab, &transform());
        handHelper = &hand;
        handHelperAnimator = hand.childCount() > 0 && hand.child(0).childCount() > 0
                                 ? hand.child(0).child(0).getComponent<engine::Animator>()
                                 : nullptr;
    }
    return *handHelper;
}

// Under the holder's animated child: the UI hand (0) and the world hand (1).
GameObject& lerpingGlobal::handPart(size_t index) const {
    // Needs the hand to exist with its nested children: nothing is checked here, so call it after
    // handHelperGet or prepareHand.
    return handHelper->child(0).child(0).child(index);
}

// Gives the canvas hand when a canvas is passed and the world hand otherwise. Both parts and the
// parent are set on each call, because the one hand is reused and may come from the other form.
void lerpingGlobal::prepareHand(GameObject* CanvasSet) {
    GameObject& hand = handHelperGet();
    GameObject& holder = hand.child(0);
    if (CanvasSet) {
        hand.transform().setParent(&CanvasSet->transform());
        handPart(kUiHand).setActive(true);
        handPart(kWorldHand).setActive(false);
    } else {
        hand.transform().setParent(&transform());
        handPart(kUiHand).setActive(false);
        handPart(kWorldHand).setActive(true);
        // Clears the fingertip offset that a canvas showing left on the holder.
        holder.transform().setLocalPosition({});
        if (handHelperAnimator) handHelperAnimator->setTrigger("click");
    }
    hand.setTag(std::string(effectNames::handHelperTag));
    hand.transform().setLocalScale(Vector3::one());
}

void lerpingGlobal::pointUiHand(bool flipToRight) {
    handHelper->child(0).transform().setLocalPosition(flipToRight ? kUiFingertipFlipped : kUiFingertip);
    handPart(kUiHand).transform().setLocalRotationZ(flipToRight ? kUiTurnFlipped : kUiTurn);
}

// Returns false without a target: the hand is turned but neither shown nor moved, and the callers
// then skip the hide timer.
bool lerpingGlobal::flyUiHand(GameObject* target, bool flipToRight, float speed) {
    pointUiHand(flipToRight);
    if (!target) return false;
    GameObject& hand = *handHelper;
    hand.setActive(true);
    startLerpingNewObject(&hand, hand.transform().position(), target->transform().position(), 0, 0, speed);
    return true;
}

engine::Sequence lerpingGlobal::hideHandAfter(float lifeSpan) {
    co_await engine::wait(lifeSpan);
    hideHandHelper();
}

// A lifespan of zero or less starts no timer, so the hand stays until something else hides it.
void lerpingGlobal::startHandHideTimer(float lifeSpan) {
    if (lifeSpan > 0) handHideTimer_ = startSequence(hideHandAfter(lifeSpan));
}

// Shows the hand at lerpToThis and remembers the lifespan. In the world, a missing target shows
// the hand where it is, with no timer; on a canvas it ends the call.
void lerpingGlobal::showHandHelperIn(GameObject* CanvasSet, GameObject* lerpToThis, bool isUI, float lifeSpan,
                                     bool flipToRight, bool /*toCenter*/, float worldOffsetX,
                                     float worldOffsetY) {
    prepareHand(CanvasSet);
    GameObject& hand = *handHelper;
    if (isUI) {
        if (!flyUiHand(lerpToThis, flipToRight, kUiTravel)) return;
    } else {
        handPart(kWorldHand).transform().setLocalRotationZ(flipToRight ? kWorldTurnFlipped : kWorldTurn);
        if (!lerpToThis) {
            hand.setActive(true);
            lifeSpanPrevious = 0;
            return;
        }
        const Vector3 target = lerpToThis->transform().position() + Vector3{worldOffsetX, worldOffsetY, 0};
        hand.setActive(true);
        if (lerpObject::isAt(hand.transform().position(), target)) {
            // Shown again where it stands: the earlier lifespan no longer applies.
            stopSequence(handHideTimer_);
            // Drops pending exits, which could otherwise play on a hand that has just been shown
            // again.
            if (handHelperAnimator) {
                handHelperAnimator->resetTrigger("out");
                handHelperAnimator->resetTrigger("GoOut");
            }
            goToThisPositionVectorWithWorldOffsetStartOffsetToo(&hand, lerpToThis->transform().position(),
                                                                worldOffsetX, worldOffsetY, kWorldTravel);
        } else {
            goToThisPositionVectorWithWorldOffset(&hand, lerpToThis->transform().position(), worldOffsetX,
                                                  worldOffsetY, kWorldTravel);
        }
    }
    startHandHideTimer(lifeSpan);
    lifeSpanPrevious = lifeSpan;
}

// Like showHandHelperIn with a speed of the caller's choice, but it doesn't check for a hand
// already in place and leaves lifeSpanPrevious alone.
void lerpingGlobal::showHandHelperLerpToWspeed(GameObject* CanvasSet, GameObject* lerpToThis, bool isUI,
                                               float lifeSpan, bool flipToRight, bool /*toCenter*/,
                                               float worldOffsetX, float worldOffsetY, float lerpSpeed) {
    prepareHand(CanvasSet);
    GameObject& hand = *handHelper;
    if (isUI) {
        if (!flyUiHand(lerpToThis, flipToRight, lerpSpeed)) return;
    } else {
        handPart(kWorldHand).transform().setLocalRotationZ(flipToRight ? kWorldTurnFlipped : kWorldTurn);
        hand.setActive(true);
        if (!lerpToThis) return;
        goToThisPositionVectorWithWorldOffset(&hand, lerpToThis->transform().position(), worldOffsetX,
                                              worldOffsetY, lerpSpeed);
    }
    startHandHideTimer(lifeSpan);
}

// In the world the move is a continuous lerp, which hideHandHelper and hideHandHelperNow end. The
// world offsets aren't used; zeros are passed on.
void lerpingGlobal::showHandHelperInContinous(GameObject* CanvasSet, GameObject* lerpToThis, bool isUI,
                                              float lifeSpan, bool flipToRight, bool /*toCenter*/,
                                              float /*worldOffsetX*/, float /*worldOffsetY*/,
                                              bool destroyLerp, Transform* transThis) {
    prepareHand(CanvasSet);
    GameObject& hand = *handHelper;
    if (isUI) {
        if (!flyUiHand(lerpToThis, flipToRight, kWorldTravel)) return;
    } else {
        if (!lerpToThis) return;
        hand.setActive(true);
        goToThisPositionVectorWithWorldOffsetContinous(&hand, lerpToThis->transform().position(), transThis,
                                                       0, 0, destroyLerp, kWorldTravel);
    }
    startHandHideTimer(lifeSpan);
}

void lerpingGlobal::hideHandHelper() {
    if (!handHelper) return;
    destroyAllContinousLerps();
    if (handHelperAnimator) handHelperAnimator->setTrigger("out");
}

void lerpingGlobal::hideHandHelperNow() {
    if (!handHelper) return;
    // Cancels an exit already asked for, so it isn't left waiting for the next showing.
    if (handHelperAnimator) handHelperAnimator->resetTrigger("out");
    handHelper->setActive(false);
    destroyAllContinousLerps();
}

void lerpingGlobal::handHelpersetTriggerAnim(std::string_view trigger) {
    handHelperGet();
    if (handHelperAnimator) handHelperAnimator->setTrigger(trigger);
}

// ---- Zaru ----

zaruTalksMain& lerpingGlobal::zaruScriptGet() {
    // Builds Zaru on first use. If his prefab lacks the controller, one is added, so the returned
    // reference is usable and later calls find the added one.
    if (!zaruMainObject) zaruMainObject = &world().instantiate(zaruMainFab);
    if (auto* zaru = zaruMainObject->getComponent<zaruTalksMain>()) return *zaru;
    spdlog::error("lerpingGlobal.zaruScriptGet: Zaru's template has no controller");
    return zaruMainObject->addComponent<zaruTalksMain>();
}

Transform* lerpingGlobal::getZaruTransform() const {
    return zaruMainObject && zaruMainObject->childCount() > 0 ? &zaruMainObject->child(0).transform()
                                                              : nullptr;
}

bool lerpingGlobal::isZaruPresent() const {
    return zaruMainObject && zaruMainObject->activeInHierarchy();
}

void lerpingGlobal::zaruEnableGameObject() {
    if (zaruMainObject) zaruMainObject->setActive(true);
}

// Tested first because zaruScriptGet would build Zaru just to send him away.
void lerpingGlobal::zaruForceDisable() {
    if (zaruMainObject) zaruScriptGet().zaruForceDisable();
}

void lerpingGlobal::moveZaruAwayIfActive() {
    if (zaruMainObject) zaruScriptGet().zaruGoOutAndDisable();
}

// The test on the left keeps this question from creating Zaru: no Zaru means no tutorial.
bool lerpingGlobal::checkIfTutorialIsRunning() {
    return zaruMainObject && zaruScriptGet().startTutorialGet().isTutorialActive();
}

} // namespace paw
