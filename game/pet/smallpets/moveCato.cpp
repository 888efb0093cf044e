/*
 * Turns a small pet to the side it moves, makes it jump and smooths the tilt of its picture.
 * Requests are left in fields for the frame methods: jumpHigh sets jumpCato for fixedUpdate to
 * spend, and rotationHandle sets turn1 and levelBackZ for lateUpdate to follow frame by frame.
 */
#include "game/pet/smallpets/moveCato.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/smallpets/movePetOnTouch.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void moveCato::start() {
    currentAngle = targetAngle_0;
    flipFacing();
}

void moveCato::update() {
    if (world().input().getKeyDown("space")) jumpCato = true;
}

void moveCato::fixedUpdate() {
    if (!jumpCato) return;
    // Cleared before the push, so several requests ahead of one physics step give a single jump.
    jumpCato = false;
    if (breedTouchLogicS) breedTouchLogicS->disableColiderForToyzRandomDogPlay();
    cancelInvoke("enableBackTouch");
    invoke("enableBackTouch", touchOffFor, [this] {
        if (breedTouchLogicS) breedTouchLogicS->enableColiderForToyzRandomDogPlay();
    });
    if (petRigidBody) petRigidBody->addForce({0, jumpImpulse}, engine::ForceMode2D::Impulse);
}

float moveCato::towardAngle(float current, float target, float factor) {
    // From 350 to 10 the wrapped difference is 20, so factor 0.2 gives 354; from 10 to 350 it is
    // 340, taken as -20, which gives 6.
    float d = toyDrag::angle360(target - current);
    if (d > 180) d -= 360;
    return current + d * engine::Mathf::clamp01(factor);
}

void moveCato::lateUpdate() {
    if (!moveThisAlso) return;
    engine::Transform& visual = moveThisAlso->transform();
    zAngleFromPhysics = toyDrag::angle360(visual.rotationZ());
    float z = zAngleFromPhysics;
    if (levelBackZ) {
        speedZlerp = levelFactor;
        z = 0;
    }
    currentAngle3.x = towardAngle(currentAngle3.x, 0, followFactor);
    currentAngle3.y = towardAngle(currentAngle3.y, turn1, followFactor);
    // With speedZlerp at 1 the body's tilt is taken over whole; while levelling, a tilt of 40 goes
    // to 36 and then to 32.4.
    currentAngle3.z = towardAngle(currentAngle3.z, z, speedZlerp);
    visual.setRotationZ(currentAngle3.z);
    toyDrag::setFacing(visual, currentAngle3.y);
}

void moveCato::jumpHigh() {
    if (movePetonTouchScript) movePetonTouchScript->cancelIdleInvokes();
    jumpCato = true;
}

void moveCato::restartPetWalksOnMainLoopFromGhost() {
    if (movePetonTouchScript) movePetonTouchScript->restartPetWalksOnMainLoop();
}

void moveCato::flipFacing() {
    if (currentAngle.y == targetAngle_0.y) {
        currentAngle = targetAngle_90;
        turn1 = facedTurn;
    } else {
        currentAngle = targetAngle_0;
        turn1 = 0;
    }
}

void moveCato::turn(float kick) {
    // Until the timer fires lerpStart blocks further turns, and algoR changes sides only then. A
    // speed flickering between left and right therefore turns the pet at most once per half
    // second.
    lerpStart = false;
    flipFacing();
    invoke("resetCanTurn", turnAgainAfter, [this] {
        lerpStart = true;
        algoR = algoR == Right ? Left : Right;
    });
    if (petRigidBody) petRigidBody->setVelocity({kick, petRigidBody->velocity().y});
}

void moveCato::rotationHandle(int leftRight) {
    switch (leftRight) {
    case Level:
        invoke("levelBackToFalse", levelBackFor, [this] {
            // Level can be asked for on many frames in a row; the first timer to fire clears those
            // queued behind it.
            cancelInvoke("levelBackToFalse");
            speedZlerp = 1;
            levelBackZ = false;
        });
        levelBackZ = true;
        break;
    case Right:
        if (lerpStart && algoR == Right) turn(turnKick);
        break;
    case Left:
        if (lerpStart && algoR == Left) turn(-turnKick);
        break;
    default:
        break;
    }
}

} // namespace paw
