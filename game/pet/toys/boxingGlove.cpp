/*
 * Runs two separate drags, one for the glove and one for the aim pointer, each switched by its own
 * held flag. Dragging the pointer moves the aim target, and dragging the glove turns it towards
 * wherever that target was last left. Both are handled in fixedUpdate, pointer first, so a glove
 * held in the same step aims at the fresh position. Hits on the bag arrive separately through the
 * collision callback.
 */
#include "game/pet/toys/boxingGlove.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>

namespace paw {

void boxingGlove::requiredReferences(engine::RequiredReferences& needs) const {
    // References that this class dereferences without a null check must be listed here.
    needs.need("rigidy", rigidy);
    needs.need("lookAtThis", lookAtThis);
    needs.need("movePointer", movePointer);
    needs.need("bag", bag);
    needs.need("rigidyPointer", rigidyPointer);
    needs.need("hitSfx", hitSfx);
}

void boxingGlove::onEnable() {
    lookAtThis->gameObject().setActive(true);
    toyDrag::ignorePet(colliderGlove.get(), headBodyTouchS.get());
    toyDrag::ignorePet(colliderBag.get(), headBodyTouchS.get());
}

// From (0,0) to (3,4) the direction is (0.6, 0.8), atan2 gives about 53.1 degrees and the result
// is about -126.9. A target straight to the left gives 0, so the unrotated glove faces negative x.
// When the points coincide, the length guard avoids dividing by zero and the result is -180.
float boxingGlove::aimAngle(engine::Vector2 from, engine::Vector2 to) {
    engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    d = length > 0.00001f ? d / length : engine::Vector2{};
    return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 180;
}

void boxingGlove::fixedUpdate() {
    if (isPointerHeld) {
        const engine::Vector2 p = toyDrag::pointerWorld(cam.get());
        movePointer->setPosition({p.x, p.y, 0});
        lookAtThis->setPosition(movePointer->position());
        // A local receives this result, so mousePos stays reserved for the glove's own drag.
        engine::Vector2 aim;
        toyDrag::follow(rigidyPointer.get(), cam.get(), aim);
    }
    if (!isBeingHeld) return;
    toyDrag::follow(rigidy.get(), cam.get(), mousePos);
    // Clears any spin left by the physics, which would otherwise turn the glove away from the
    // angle set next.
    rigidy->setAngularVelocity(0);
    // Both positions are local, so the glove and the target need the same parent frame for the
    // angle to hold.
    transform().setLocalRotationZ(aimAngle(transform().localPosition().xy(), lookAtThis->localPosition().xy()));
}

void boxingGlove::onUpClickPointer() {
    isPointerHeld = false;
    // Only z is reset, which puts both parts back on the toy's plane and keeps the x and y where
    // they were dropped.
    for (engine::Transform* t : {movePointer.get(), bag.get()}) {
        engine::Vector3 p = t->localPosition();
        p.z = 0;
        t->setLocalPosition(p);
    }
}

void boxingGlove::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() != bagTag) return;
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    hitSfx->stop();
    hitSfx->play();
}

} // namespace paw
