/*
 * Moves a small pet by pointer. A press on a collider with the pet tag sets isBeingHeld; from then
 * on lateUpdate puts the objects under the pointer, and after the release it makes this object
 * follow moveThisObject instead. Holding space pushes the body sideways.
 */
#include "game/pet/smallpets/PetLogicScript.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/toys/ToyDrag.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
void moveKeepingDepth(engine::Transform& t, engine::Vector2 to) {
    t.setPosition({to.x, to.y, t.position().z});
}
} // namespace

void PetLogicScript::update() {
    if (!world().input().getKey("space") || !rigidBody) return;
    rigidBody->setVelocity({1, rigidBody->velocity().y});
    spdlog::info("testPetMovement");
}

void PetLogicScript::onMouseDown() {
    engine::Collider2D* hit = world().physics().overlapPoint(toyDrag::pointerWorld(cam.get()));
    if (hit && hit->gameObject().tag() == petTag) isBeingHeld = true;
}

void PetLogicScript::lateUpdate() {
    if (isBeingHeld) {
        const engine::Vector2 p = toyDrag::pointerWorld(cam.get());
        if (moveThisObject && !moveOnlyThis) moveKeepingDepth(moveThisObject->transform(), p);
        moveKeepingDepth(transform(), p);
    } else if (moveThisObject && !moveOnlyThis) {
        const engine::Vector3 at = moveThisObject->transform().position();
        // OffsetY applies while following but not while held, so letting go shifts this object by
        // that amount against the body.
        moveKeepingDepth(transform(), {at.x, at.y + OffsetY});
    }
}

} // namespace paw
