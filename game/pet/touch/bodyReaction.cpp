/*
 * Turns presses on one tagged collider into either a tap reaction or a petting session. A press
 * records whether it landed on this collider, each frame until release measures how far the finger
 * has moved from its last point there, and the release decides the outcome. DogPlayLogic plays the
 * reactions and reports whether the pet is in its main loop, while ReturnInfo::canReact can hold
 * reactions back.
 */
#include "game/pet/touch/bodyReaction.hpp"

#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/touch/petTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

void bodyReaction::start() {
    bodyHead = isHead ? petTouch::headTag : petTouch::bodyTag;
}

// Refreshes the stored flag from the video logic when there is one; without it, the last known
// value is returned.
bool bodyReaction::canReact() {
    if (callVideoReaction) hasEndedPetting = callVideoReaction->hasEndedPettingGet();
    return hasEndedPetting;
}

void bodyReaction::onMouseDown() {
    fingerIsDown = true;
    if (world().input().getMouseButtonDown(0))
        hasHitTargetColiderOnDown = petTouch::tagged(touchPoint::hit(), bodyHead);
}

void bodyReaction::update() {
    if (fingerIsDown) dragFrame();
}

void bodyReaction::dragFrame() {
    const engine::Vector3 at = touchPoint::worldPoint();
    // The start follows the finger while it stays on this collider, so petting starts once the
    // finger has left it by the margin.
    if (petTouch::tagged(touchPoint::hit(), bodyHead) && ReturnInfo::canReact) {
        startPosX = at.x;
        startPosY = at.y;
        listenMovement = true;
    }
    if (!listenMovement) return;
    currentPosX = at.x;
    currentPosY = at.y;
    if (onceThanStop || !callVideoReaction) return;
    isInMainLoop = callVideoReaction->isInMainLoop();
    // From a last point at (1, 1), a finger at (1.6, 1) has moved 0.6 and passes the 0.5 margin;
    // one at (0.2, 1) gives -0.8 and does not.
    const bool left = currentPosX - startPosX > pettingMargin || currentPosY - startPosY > pettingMargin;
    if (!isInMainLoop || !left) return;
    // onceThanStop keeps later frames of the same stroke from starting petting again;
    // startedPetting tells the release that this was not a tap.
    onceThanStop = startedPetting = true;
    callVideoReaction->startPettingVoids();
    if (randomEventsLogicS) randomEventsLogicS->startFunUpOnTouchPettting();
}

void bodyReaction::onMouseUp() {
    fingerIsDown = listenMovement = false;
    if (!callVideoReaction) return;
    isInMainLoop = callVideoReaction->isInMainLoop();
    hasEndedPetting = callVideoReaction->hasEndedPettingGet();
    if (!ReturnInfo::canReact) return;
    // A tap counts only if the press began on this collider and no earlier petting is still
    // ending.
    if (!startedPetting) {
        if (hasEndedPetting && hasHitTargetColiderOnDown) tapReaction();
    } else if (!isInMainLoop) {
        stopPettingFun();
        callVideoReaction->cancelPettingLoop();
        startedPetting = false;
    } else {
        stopPettingFun();
        cancelInvoke("bugFix");
        // The main loop still shows although petting was asked for, so there is no segment to
        // cancel yet. startedPetting stays set for bugFix to look again after 0.45 seconds;
        // cancelling first keeps a single check pending.
        invoke("bugFix", bugFixDelay, [this] { bugFix(); });
    }
    onceThanStop = false;
}

void bodyReaction::tapReaction() {
    petTouch::shake(headAnimy.get());
    if (isHead) {
        callVideoReaction->headReaction();
        return;
    }
    callVideoReaction->bodyReaction();
    petTouch::shake(bodyAnimy.get());
}

void bodyReaction::stopPettingFun() {
    if (randomEventsLogicS) randomEventsLogicS->stopFunUpOnTouchPettting();
}

void bodyReaction::bugFix() {
    if (!callVideoReaction || !startedPetting) return;
    isInMainLoop = callVideoReaction->isInMainLoop();
    if (isInMainLoop) return;
    callVideoReaction->cancelPettingLoop();
    startedPetting = false;
}

// Returns to the state before any touch. The pending check goes too, so that it cannot cut short
// petting begun after the reset.
void bodyReaction::callThisToResetFromPuzzle() {
    cancelInvoke("bugFix");
    fingerIsDown = listenMovement = onceThanStop = startedPetting = hasHitTargetColiderOnDown = false;
    hasEndedPetting = true;
    ReturnInfo::canReact = true;
    if (callVideoReaction) callVideoReaction->setHasEndedPetting();
}

} // namespace paw
