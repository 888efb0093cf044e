/*
 * Moves the toy in short pushes from a self-renewing timer and reverses it when it hits something
 * other than the floor. A bump opens a pause in which further bumps are ignored. Holding the toy
 * suspends the pushes and lets the drag steer the body, and the timer keeps running so that
 * hopping resumes after release.
 */
#include "game/pet/toys/mouthToy.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
// Accepts null, so optional parts can be passed without a check.
void resetPart(engine::Transform* t) {
    if (!t) return;
    t->setLocalPosition({0, 0, 0});
    t->setLocalRotationZ(0);
}
} // namespace

void mouthToy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
}

void mouthToy::onEnable() {
    resetPart(transy.get());
    resetPart(transyR.get());
    if (transyR) toyDrag::setFacing(*transyR, 0);
    toyDrag::ignorePet(thisColider.get(), headBodyTouchS.get());
    toyDrag::ignorePet(ColiderB.get(), headBodyTouchS.get());
    rigidy->setVelocity({});
    rigidy->setAngularVelocity(angularV);
    if (chompSfx) chompSfx->play();
    invoke("MoveOrNot", firstHopDelay, [this] { MoveOrNot(); });
}

void mouthToy::MoveOrNot() {
    // Re-armed before the held check; returning first would end the hopping for good after one
    // drag.
    invoke("MoveOrNot", engine::Random::range(0.3f, 0.5f), [this] { MoveOrNot(); });
    if (isBeingHeld) return;
    // The sign of direction picks the way: forceAdd 50 with direction -1 pushes by -50 along x.
    rigidy->addForce(toyDrag::inBodyFrame(*rigidy, {forceAdd * static_cast<float>(direction), 0}));
}

void mouthToy::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Without the pause, repeated contacts with one obstacle would flip the toy back and forth.
    if (collision.gameObject.tag() == floorTag || isPausedCol) return;
    isPausedCol = true;
    cancelInvoke("delayPauseResume");
    invoke("delayPauseResume", turnPause, [this] { delayPauseResume(); });
    rigidy->setVelocity({});
    // From the initial 1, the first accepted bump gives -1 and a facing of 180, the next gives 1
    // and a facing of 0.
    direction = direction == 1 ? -1 : 1;
    if (transyR) toyDrag::setFacing(*transyR, direction == -1 ? 180 : 0);
}

void mouthToy::delayPauseResume() {
    isPausedCol = false;
}

void mouthToy::fixedUpdate() {
    if (!isBeingHeld) return;
    resetPart(transy.get());
    // Old motion is cleared before follow runs, so that whatever motion follow gives the body is
    // kept.
    rigidy->setVelocity({});
    rigidy->setAngularVelocity(angularV);
    toyDrag::follow(rigidy.get(), cam.get(), mousePos);
}

void mouthToy::onTouchDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
    rigidy->setAngularVelocity(angularV);
}

void mouthToy::onTouchUp() {
    isBeingHeld = false;
}

} // namespace paw
