/*
 * Keeps a toy dancer hopping by itself. A timer that renews itself tries a jump, and landing on
 * the floor both permits the next one and turns the dancer round, so the hops alternate in
 * direction. Physics steps move it while held and turn it upright after a tilted collision.
 * Holding blocks jumps but leaves the timer running.
 */
#include "game/pet/toys/balerinaLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void balerinaLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("animy", animy);
    needs.need("balerSfx", balerSfx);
    needs.need("transy", transy);
    needs.need("transyR", transyR);
}

void balerinaLogic::onEnable() {
    transform().setLocalPosition({0, 0, transform().localPosition().z});
    rotateToThis = {};
    zero = {};
    disableAllCollidersInteractions();
    turnBack = true;
    invoke("JumpOrNot", firstJumpDelay, [this] { JumpOrNot(); });
}

void balerinaLogic::disableAllCollidersInteractions() {
    toyDrag::ignorePet(secondColider.get(), headBodyTouchS.get());
    toyDrag::ignorePet(thisColider.get(), headBodyTouchS.get());
}

void balerinaLogic::JumpOrNot() {
    // The permission is used up here and returns only with a floor contact, so the dancer cannot
    // jump again in mid-air.
    if (!isBeingHeld && jump) {
        jump = false;
        ForceWay = {static_cast<float>(direction) * sideways, 1};
        forceAdd = static_cast<float>(engine::Random::range(200, 300));
        // The push is given in the body's own frame, so a tilted dancer leaps along its tilt. With
        // direction -1 and a draw of 250 it is 250 up and 250 times sideways to the left.
        rigidy->addForce(toyDrag::inBodyFrame(*rigidy, ForceWay * forceAdd));
        animy->setTrigger("jump");
    }
    // Queued again whether or not a jump took place; otherwise the first refused try would end the
    // hopping.
    invoke("JumpOrNot", engine::Random::range(0.5f, 0.7f), [this] { JumpOrNot(); });
}

void balerinaLogic::fixedUpdate() {
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
    if (rotateDone || !turnBack) return;
    if (toyDrag::turnBackUpright(*transy, zero.z, speedZlerp)) {
        turnBack = false;
        rotateDone = true;
    }
}

void balerinaLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    // The angle is read as 0 to 360, so a tilt of -5 degrees counts as 355.
    if (toyDrag::angle360(transyR->rotationZ()) > angleAllowed) {
        rotateDone = false;
        turnBack = true;
    }
    hasEnteredCol = true;
    if (collision.gameObject.tag() != floorTag) {
        balerSfx->play();
        return;
    }
    rigidy->setAngularVelocity(0);
    jump = true;
    // Further floor contacts within turnPause still permit a jump, but must not turn the dancer
    // round again.
    if (isPausedCol) return;
    isPausedCol = true;
    rotateOnCol = true;
    invoke("delayPauseResume", turnPause, [this] { delayPauseResume(); });
    rigidy->setVelocity({});
    float facing = 0;
    // Moving one way becomes moving the other, and a facing of 180 mirrors the picture to match.
    if (direction == 1) {
        direction = -1;
        facing = 180;
    } else {
        direction = 1;
    }
    toyDrag::setFacing(*transyR, facing);
    // Only the z part is read by fixedUpdate, and it stays 0, the upright target.
    SetBlendedEulerAngles(0, facing, 0);
}

void balerinaLogic::onCollisionExit2D(const engine::Collision2D& /*collision*/) {
    hasEnteredCol = false;
}

void balerinaLogic::delayPauseResume() {
    isPausedCol = false;
}

void balerinaLogic::SetBlendedEulerAngles(float x, float y, float z) {
    zero = {x, y, z};
}

void balerinaLogic::onTouchDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
}

void balerinaLogic::onTouchUp() {
    isBeingHeld = false;
}

void balerinaLogic::jumpIt() {
    // Repeated calls restart the delay, so a quick series gives one push.
    cancelInvoke("addForceToSpring");
    invoke("addForceToSpring", forceDelay, [this] { addForceToSpring(); });
}

void balerinaLogic::addForceToSpring() {
    // Holding is checked when the delay ends, as the dancer may have been picked up meanwhile; the
    // strength is that of the last timed jump.
    if (!isBeingHeld) rigidy->addForce(toyDrag::inBodyFrame(*rigidy, {0, forceAdd}));
}

} // namespace paw
