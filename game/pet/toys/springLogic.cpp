/*
 * Makes the spring jump on landing, follow the finger and turn itself upright. A repeating timer
 * arms the jump, a floor contact uses it up, and a delayed call then pushes the body. The physics
 * step handles dragging and turning, steered by flags that the touch and collision callbacks set.
 */
#include "game/pet/toys/springLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

// The references left out are the ones handed to toyDrag as raw pointers and not dereferenced in
// this class.
void springLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("transy", transy);
    needs.need("transyR", transyR);
    needs.need("springSfx", springSfx);
    needs.need("animy", animy);
}

void springLogic::onEnable() {
    transy->setLocalPosition({0, 0, 0});
    zero = 0;
    turnBack = true;
    toyDrag::ignorePet(thisColider.get(), headBodyTouchS.get());
    rigidy->setAngularVelocity(angularV);
    // Cancelled first so that enabling again doesn't leave two timers running.
    cancelInvoke("JumpOrNot");
    invokeRepeating("JumpOrNot", readyPeriod, readyPeriod, [this] { JumpOrNot(); });
}

void springLogic::JumpOrNot() {
    jump = true;
}

void springLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    const float z = toyDrag::angle360(transyR->rotationZ());
    if (z > angleAllowed || z < -angleAllowed) {
        turnBack = true;
        rotateDone = false;
    }
    // Timer ticks don't add up: with ticks at 1 s and 2 s, a landing at 1.2 s jumps, one at 1.6 s
    // doesn't, and the next can jump after 2 s.
    if (collision.gameObject.tag() != floorTag || !jump) return;
    jump = false;
    springSfx->play();
    animy->setTrigger("jump");
    cancelInvoke("addForceToSpring");
    invoke("addForceToSpring", forceDelay, [this] { addForceToSpring(); });
}

void springLogic::addForceToSpring() {
    // Checked when the delay ends, so grabbing the spring after it lands stops the push, though
    // the sound and animation have already started.
    if (!isBeingHeld) rigidy->addForce(toyDrag::inBodyFrame(*rigidy, {0, forceAdd}));
}

void springLogic::fixedUpdate() {
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
    if (!turnBack || rotateDone) return;
    if (toyDrag::turnBackUpright(*transy, zero, speedZlerp)) {
        turnBack = false;
        rotateDone = true;
    }
}

void springLogic::onTouchDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
    rigidy->setAngularVelocity(angularV);
}

void springLogic::onTouchUp() {
    isBeingHeld = false;
}

} // namespace paw
