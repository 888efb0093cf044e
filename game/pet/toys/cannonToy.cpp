/*
 * Handles two kinds of touch: one carries the whole cannon, the other aims it and fires on
 * release. Aiming freezes the body and records the finger's height, fixedUpdate turns the pivot
 * from that height, and onBoomUp undoes the freeze before it calls fire. The shot copies a
 * template, poses it, activates it and then pushes it.
 */
#include "game/pet/toys/cannonToy.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void cannonToy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("rotationPivot", rotationPivot);
}

void cannonToy::onEnable() {
    toyDrag::ignorePet(colliderA.get(), headBodyTouchS.get());
    toyDrag::ignorePet(colliderCato.get(), headBodyTouchS.get());
    if (colliderA && colliderCato) world().physics().ignoreCollision(*colliderA, *colliderCato);
    rotationPivot->setLocalPosition(pivotAt);
}

void cannonToy::fixedUpdate() {
    // The side of flipX decides the facing on every step: a pivot at x = 0 gets -180, while one at
    // exactly -12.5 gets 0.
    pivotAngleY = rotationPivot->position().x > flipX ? -180.0f : 0.0f;
    toyDrag::setFacing(*rotationPivot, pivotAngleY);
    if (isBoomHeld) {
        // yOnDown stays fixed during the hold, so the finger's offset sets a turning rate, not an
        // angle. With a multiplier of 1, a finger resting 2 units below its press point adds 2
        // degrees on every physics step.
        rotateAmount = (yOnDown - toyDrag::pointerWorld(cam.get()).y) * multiplyerRotate;
        rotationPivot->setRotationZ(rotationPivot->rotationZ() + rotateAmount);
    }
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
}

void cannonToy::onTouchDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
}

void cannonToy::onBoomDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    // Stops the body from shifting while the barrel is aimed; onBoomUp lifts this again.
    rigidy->setConstraints(engine::RigidbodyConstraints2D::FreezePosition);
    if (colliderA) colliderA->setEnabled(false);
    yOnDown = toyDrag::pointerWorld(cam.get()).y;
    isBoomHeld = true;
}

void cannonToy::onBoomUp() {
    if (colliderA) colliderA->setEnabled(true);
    rigidy->setConstraints(engine::RigidbodyConstraints2D::None);
    isBoomHeld = false;
    fire();
    rigidy->sleep();
}

void cannonToy::fire() {
    if (BoomSfx) {
        BoomSfx->setActive(true);
        if (auto* blast = BoomSfx->getComponentInChildren<engine::ParticleSystem>()) blast->play();
        if (auto* sound = BoomSfx->getComponentInChildren<platform::AudioSourceComponent>()) sound->play();
    }
    // The blast effects above still play when there is no template to copy.
    if (!catoCopy) return;
    engine::GameObject& cat = world().instantiate(catoCopy, catoParent.get());
    if (catoMissile) cat.transform().setPosition(catoMissile->transform().position());
    cat.transform().setLocalScale(engine::Vector3::one());
    const float z = toyDrag::angle360(rotationPivot->localRotationZ());
    // The flipped barrel needs the mirrored angle. With both offsets at 0, a z of 30 becomes -30
    // when flipped and stays 30 otherwise.
    if (pivotAngleY != 0)
        cat.transform().setLocalRotationZ(z > 0 ? -z - angleTest2 : z - angleTest2);
    else
        cat.transform().setLocalRotationZ(z + angleTest);
    // Activated only after position, scale and rotation are set, so it does not appear in the
    // wrong place.
    cat.setActive(true);
    if (auto* hit = cat.getComponentInChildren<engine::Collider2D>()) {
        // The cat starts at the cannon, so without this the two could collide at launch.
        if (colliderA) world().physics().ignoreCollision(*hit, *colliderA);
        toyDrag::ignorePet(hit, headBodyTouchS.get());
    }
    // The push is converted using the body, so it has to come after the rotation is set.
    if (auto* body = cat.getComponent<engine::Rigidbody2D>())
        body->addForce(toyDrag::inBodyFrame(*body, {0, catoForce}));
}

} // namespace paw
