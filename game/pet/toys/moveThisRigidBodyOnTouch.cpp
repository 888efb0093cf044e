/*
 * Finds its own touches by polling the mouse in fixedUpdate and testing what lies under the
 * pointer. A hit attaches the toy's joint to a hand body, and a release disables that joint. The
 * hand tracks the pointer on every step, held or not, so it is already near the finger at pick-up.
 * Collision exceptions are set on enabling, with the pet's added a little later.
 */
#include "game/pet/toys/moveThisRigidBodyOnTouch.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/arena/QuibboToyLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

namespace {
// An empty name means no sound, and the effects instance may be absent.
void playSfx(const std::string& name, float volume) {
    if (name.empty()) return;
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->playOneShotSfx(name, volume);
}
} // namespace

void moveThisRigidBodyOnTouch::onEnable() {
    engine::PhysicsWorld2D& physics = world().physics();
    if (colider)
        for (auto& other : colidersToIgnoreList)
            if (other) physics.ignoreCollision(*other, *colider);
    // Enabling again restarts the wait and leaves a single pending call.
    cancelInvoke("delaySet");
    invoke("delaySet", petIgnoreDelay, [this] { delaySet(); });
}

void moveThisRigidBodyOnTouch::delaySet() {
    if (ignorePetsHeadBodyColl && headBodyTouchS) toyDrag::ignorePet(colider.get(), headBodyTouchS.get());
}

void moveThisRigidBodyOnTouch::pickUp(engine::Vector2 at) {
    isBeingHeld = true;
    if (quibboToyLogicS) quibboToyLogicS->ignoreCollisionOnTouchDisable();
    engine::PhysicsWorld2D& physics = world().physics();
    // Passing false turns these collisions back on, which undoes the ignoring for colliders that
    // are in both lists.
    if (colider)
        for (auto& other : colidersToEnableList)
            if (other) physics.ignoreCollision(*other, *colider, false);
    // Nothing in this class enables the hinge again, so the toy stays off it after release.
    if (disableHingeJointOnTouch && hingeJointA) hingeJointA->setEnabled(false);
    playSfx(sfxOnPickup, sfxVolume);
    // Removes leftover motion so the toy does not tug at the joint when it attaches.
    if (rigidy) {
        rigidy->setVelocity({});
        rigidy->setAngularVelocity(0);
    }
    countFrames = 0;
    if (moveThisObject) moveThisObject->transform().setPosition({at.x, at.y, 0});
    if (fixedToBallJoint) {
        // The body and anchors are set before enabling, so the joint never acts on stale values.
        fixedToBallJoint->setConnectedBody(moveForBall.get());
        fixedToBallJoint->setAnchor({});
        fixedToBallJoint->setConnectedAnchor({});
        fixedToBallJoint->setEnabled(true);
    }
}

void moveThisRigidBodyOnTouch::letGo() {
    playSfx(sfxOnRelease, sfxVolume);
    isBeingHeld = false;
    if (fixedToBallJoint) fixedToBallJoint->setEnabled(false);
}

void moveThisRigidBodyOnTouch::fixedUpdate() {
    const engine::Input& input = world().input();
    const engine::Vector2 at = toyDrag::pointerWorld(cam.get());
    if (input.getMouseButtonDown(0)) {
        // A zero direction makes this a test of the point under the pointer. The hit object's name
        // must match exactly, so another object on top blocks the pick-up.
        const auto hit = world().physics().raycast(at, {});
        if (hit && hit->collider && hit->collider->gameObject().name() == objectPickUpName) pickUp(at);
    }
    if (input.getMouseButtonUp(0) && isBeingHeld) letGo();
    // pickUp resets the counter to 0 and this line makes it 1 in the same step, so the anchors are
    // zeroed again two steps later.
    if (++countFrames == resetAnchorsStep && fixedToBallJoint) {
        fixedToBallJoint->setAnchor({});
        fixedToBallJoint->setConnectedAnchor({});
    }
    if (moveForBall) toyDrag::moveBody(*moveForBall, toyDrag::dragTarget(cam.get()));
    // Applies after release too, so it also caps the speed of a throw.
    if (rigidy) toyDrag::limitSpeed(*rigidy, maxForce);
}

} // namespace paw
