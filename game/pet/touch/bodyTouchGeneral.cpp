/*
 * Tracks one finger over the pet and sorts its press into a head tap, a body tap or petting.
 * onMouseDown notes the zone, dragFrame starts petting once the finger has moved far enough during
 * the main loop, and onMouseUp plays the tap or ends the petting. Petting also occupies the action
 * button and starts a fun gain, both of which have to be ended again. DogPlayLogic is asked for
 * the video state at each decision, since petting may be requested before its segment plays.
 */
#include "game/pet/touch/bodyTouchGeneral.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/petTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

#include <cmath>

namespace paw {

namespace {
// Step 0 when no tutorial object exists, so callers need no null check.
int tutorialStep() {
    const StartTutorial* tutorial = StartTutorial::current();
    return tutorial ? tutorial->position : 0;
}

using petTouch::shake;
using petTouch::tagged;

bool onThePet(const engine::Collider2D* hit) {
    return tagged(hit, petTouch::bodyTag) || tagged(hit, petTouch::headTag);
}
} // namespace

void bodyTouchGeneral::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("callVideoReaction", callVideoReaction);
    needs.need("mainBtnsLogicS", mainBtnsLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
}

// Picks the animators for the current breed; any other breed keeps whatever the two references
// already held.
void bodyTouchGeneral::start() {
    if (ReturnInfo::getBreed == petvideo::bordercolli) {
        headAnimy = headAnimyBorderCollie;
        bodyAnimy = bodyAnimyBorderCollie;
    } else if (ReturnInfo::getBreed == petvideo::shibainu) {
        headAnimy = headAnimyShibaInu;
        bodyAnimy = bodyAnimyShibaInu;
    }
}

void bodyTouchGeneral::onMouseDown() {
    fingerIsDown = true;
    engine::Collider2D* hit = touchPoint::hit();
    // A press on nothing still leaves fingerIsDown set, so a finger that slides onto the pet
    // afterwards can begin petting.
    if (!hit) return;
    if (tagged(hit, petTouch::bodyTag)) {
        hitBody = true;
        hitHead = false;
    } else if (tagged(hit, petTouch::headTag)) {
        hitHead = true;
        hitBody = false;
    } else if (tagged(hit, "Sponge") || tagged(hit, "poop")) {
        // The bath sponge and a poop lie over the pet; they are never the pet.
        fingerIsDown = false;
    }
}

void bodyTouchGeneral::update() {
    if (fingerIsDown) dragFrame();
}

void bodyTouchGeneral::dragFrame() {
    const engine::Vector3 at = touchPoint::worldPoint();
    const engine::Vector3 local = transform().localPosition();
    // Measured relative to this object's local position, as the start point is, so the two can be
    // compared directly.
    currentPosX = at.x - local.x;
    currentPosY = at.y - local.y;
    engine::Collider2D* hit = touchPoint::hit();
    if (!hit) {
        timeOutsideCollider = engine::Time::time() - startTimeInCollider;
        // Ends the stroke as if the finger had lifted, once it has been off the pet too long.
        // onMouseUp clears fingerIsDown, so dragging resumes only with a new press. Time over a
        // collider that is not the pet also counts, because only a hit on the pet renews
        // startTimeInCollider, but the limit is tested only where nothing is hit.
        if (timeOutsideCollider > offThePetSeconds && onceThanStop) onMouseUp();
        return;
    }
    if (!onThePet(hit)) return;
    // The start point is fixed at the first contact with the pet and kept until release, so slow
    // movements add up to a stroke. Movement counts in either direction along each axis.
    if (!onceStartMeasure) {
        onceStartMeasure = true;
        startPosX = currentPosX;
        startPosY = currentPosY;
    }
    if (!onceThanStop) {
        isInMainLoop = callVideoReaction->isInMainLoop();
        const bool stroked = std::abs(currentPosX - startPosX) > sensitivity ||
                             std::abs(currentPosY - startPosY) > sensitivity;
        if (isInMainLoop && stroked) startPetting();
    }
    startTimeInCollider = engine::Time::time();
}

void bodyTouchGeneral::startPetting() {
    const bool tutorial = DogPlayLogic::tutorialRunning;
    // Up to and including tutorialPettingStep, strokes are ignored. onceThanStop stays false, so
    // the test is repeated on each later frame of the stroke.
    if (tutorial && tutorialStep() <= tutorialPettingStep) return;
    onceThanStop = startedPetting = true;
    callVideoReaction->startPettingVoids();
    if (!tutorial) {
        mainBtnsLogicS->hideHouseButtonsActionRandomEvents();
        callVideoReaction->actionButtonBusyPetting(true);
    }
    randomEventsLogicS->startFunUpOnTouchPettting();
}

// Runs on a real release and also from dragFrame when the finger has been off the pet too long.
// Without petting it may be a tap; with petting, the video state decides whether to end it now or
// to check again later.
void bodyTouchGeneral::onMouseUp() {
    fingerIsDown = false;
    isInMainLoop = callVideoReaction->isInMainLoop();
    hasEndedPetting = callVideoReaction->hasEndedPettingGet();
    isInMain = callVideoReaction->getToMainLoopBool();
    if (ReturnInfo::canReact) {
        if (!startedPetting) {
            if (hasEndedPetting && isInMain) tapReaction();
        } else if (!isInMainLoop) {
            randomEventsLogicS->stopFunUpOnTouchPettting();
            callVideoReaction->cancelPettingLoop();
            callVideoReaction->actionButtonBusyPetting(false);
            startedPetting = false;
        } else {
            randomEventsLogicS->stopFunUpOnTouchPettting();
            cancelInvoke("bugFix");
            // Petting was requested but the pet is still in its main loop, so startedPetting is
            // kept for bugFix to finish the job if the segment begins within the delay.
            invoke("bugFix", bugFixDelay, [this] { bugFix(); });
        }
    }
    // Cleared even when reactions are held back, so the next press starts with no zone and no
    // start point.
    onceThanStop = hitHead = hitBody = onceStartMeasure = false;
}

void bodyTouchGeneral::tapReaction() {
    if (hitHead) {
        callVideoReaction->headReaction();
        shake(headAnimy.get());
        // The count must exceed the limit: were headTapsForBulb 3, the fourth head tap would light
        // the bulb and restart the count. During the tutorial the count still restarts, but no
        // bulb is shown.
        if (++headTouchCount > headTapsForBulb) {
            headTouchCount = 0;
            if (!DogPlayLogic::tutorialRunning && lightBulb) lightBulb->setActive(true);
        }
    } else if (hitBody) {
        callVideoReaction->bodyReaction();
        shake(headAnimy.get());
        shake(bodyAnimy.get());
    }
}

void bodyTouchGeneral::bugFix() {
    isInMainLoop = callVideoReaction->isInMainLoop();
    if (isInMainLoop || !startedPetting) return;
    // The petting segment began after the finger was lifted: end it and give the button back, as
    // a release during petting does.
    callVideoReaction->cancelPettingLoop();
    callVideoReaction->actionButtonBusyPetting(false);
    startedPetting = fingerIsDown = false;
}

// Borrows onceThanStop, the flag that stops dragFrame from starting petting. A second call
// replaces the pending timer, so the wait runs from the latest call.
void bodyTouchGeneral::disablePettingForXseconds(float seconds) {
    onceThanStop = true;
    cancelInvoke("enableBackPettingBool");
    invoke("enableBackPettingBool", seconds, [this] { enableBackPettingBool(); });
}

// While petting is under way the flag belongs to that stroke and is left for the release to clear.
void bodyTouchGeneral::enableBackPettingBool() {
    if (!startedPetting) onceThanStop = false;
}

// Resets only the state held here and the shared canReact, without telling the video logic.
// Dropping the pending bugFix keeps it from ending a stroke begun after the reset.
void bodyTouchGeneral::setBackJustBools() {
    fingerIsDown = false;
    cancelInvoke("bugFix");
    ReturnInfo::canReact = true;
    hasEndedPetting = true;
    hitHead = hitBody = onceStartMeasure = onceThanStop = isInMainLoop = startedPetting = false;
}

// The full reset: local flags first, then the petting state kept by the video logic, so both sides
// agree that no petting is running.
void bodyTouchGeneral::callThisToResetTouch() {
    setBackJustBools();
    callVideoReaction->setHasEndedPetting();
    callVideoReaction->callToResetPetting();
}

} // namespace paw
