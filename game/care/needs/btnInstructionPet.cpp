/*
 * Shows the player which tool to use: the hand glides to it and then plays a gesture. onEnable
 * resets the hand and picks a hint by testThis; startHint stores the end point, the gesture and
 * the start time, and sets one of two glide flags. lateUpdate then calls step until the hand
 * arrives, which fires the gesture and clears the flag. Local and world glides share this path and
 * differ only in the coordinates they read and write.
 */
#include "game/care/needs/btnInstructionPet.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"

#include <algorithm>

namespace paw {

namespace {
float distanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

// The tools are not listed, since startHint checks for an unset one.
void btnInstructionPet::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("handShowObj", handShowObj);
    needs.need("objectToLerp", objectToLerp);
    needs.need("objectToLerpAnimator", objectToLerpAnimator);
}

void btnInstructionPet::onEnable() {
    objectToLerpAnimator->setTrigger("reset");
    // The hand, its first child and the gliding object all return to zero, so a shift left by an
    // earlier hint does not add to the next.
    handShowObj->transform().setLocalPosition({});
    if (engine::Transform* first = handShowObj->transform().getChild(0)) first->setLocalPosition({});
    objectToLerp->setLocalPosition({});
    startLerping = false;
    handShowObj->setActive(true);
    // 1 to 8 pick a hint; any other number shows the hand without starting one.
    switch (testThis) {
    case 1:
        helpFoodBag();
        break;
    case 2:
        helpWaterJug();
        break;
    case 3:
        helpFlea();
        break;
    case 4:
        helpTicks();
        break;
    case 5:
        helpTooth();
        break;
    case 6:
        helpSponge();
        break;
    case 7:
        helpWakeUpPet();
        break;
    case 8:
        helpMopLoo();
        break;
    default:
        break;
    }
}

void btnInstructionPet::onDisable() {
    // Clears both kinds of glide, so one cut short does not resume at the next enabling.
    startLerping = startLerpingtwo = false;
    objectToLerp->setLocalPosition({});
    handShowObj->setActive(false);
}

// local tells which coordinates the end point is in: the food bag and water jug use local ones,
// the other tools world ones. The two flags are set as opposites, so a new hint replaces a glide
// of the other kind.
void btnInstructionPet::startHint(const engine::Ref<engine::GameObject>& tool, const char* gesture,
                                  bool local) {
    objectToLerp->setLocalPosition({});
    handShowObj->setActive(true);
    triggerString = gesture;
    if (tool) endPosObjectLerp = local ? tool->transform().localPosition() : tool->transform().position();
    startTime = engine::Time::time();
    startLerping = local;
    startLerpingtwo = !local;
}

void btnInstructionPet::helpFoodBag() {
    startHint(foodBag, "food", true);
}
void btnInstructionPet::helpWaterJug() {
    startHint(waterJug, "water", true);
}
void btnInstructionPet::helpFlea() {
    startHint(sprayCan, "flea", false);
}
void btnInstructionPet::helpTicks() {
    startHint(magnifyGlass, "tick", false);
}
void btnInstructionPet::helpTooth() {
    startHint(toothBrush, "tooth", false);
}
void btnInstructionPet::helpSponge() {
    startHint(sponge, "sponge", false);
}
void btnInstructionPet::helpMopLoo() {
    startHint(looMop, "loo", false);
}

// With no tool to reach, the gesture fires at once and no glide is started.
void btnInstructionPet::helpWakeUpPet() {
    objectToLerp->setLocalPosition({});
    handShowObj->setActive(true);
    triggerString = "wakeup";
    endPosObjectLerp = {};
    objectToLerpAnimator->setTrigger(triggerString);
}

// Restarts the clock for a local glide to the end point already stored; startLerpingTwo does the
// same in world coordinates.
void btnInstructionPet::startLerpingOne() {
    startTime = engine::Time::time();
    startLerping = true;
}

void btnInstructionPet::startLerpingTwo() {
    startTime = engine::Time::time();
    startLerpingtwo = true;
}

float btnInstructionPet::fraction() const {
    // A speed of zero or less means no glide at all: the hand is on the tool at once.
    if (lerpSpeed <= 0) return 1;
    // lerpSpeed is a duration: at 2, the result is 0.25 after half a second and 1 after two
    // seconds.
    return std::clamp((engine::Time::time() - startTime) / lerpSpeed, 0.0f, 1.0f);
}

void btnInstructionPet::step(bool local) {
    const engine::Vector3 from = local ? objectToLerp->localPosition() : objectToLerp->position();
    const float t = fraction();
    // from is the current position, so t is a share of the way still left. At t = 1 the end point
    // is taken exactly, without rounding, so the arrival test below passes.
    const engine::Vector3 to = t >= 1 ? endPosObjectLerp : from + (endPosObjectLerp - from) * t;
    if (local)
        objectToLerp->setLocalPosition(to);
    else
        objectToLerp->setPosition(to);
    if (distanceSquared(to, endPosObjectLerp) >= arrived) return;
    // Fires once per glide, because the flag is cleared right after it.
    objectToLerpAnimator->setTrigger(triggerString);
    (local ? startLerping : startLerpingtwo) = false;
}

void btnInstructionPet::lateUpdate() {
    if (startLerping) step(true);
    if (startLerpingtwo) step(false);
}

} // namespace paw
