/*
 * Turns a press on this snail, its release and its contact with the basket into calls on
 * snailMoveS, with isBeingHeld pairing press and release and hasBeendDropped letting the landing
 * count once.
 */
#include "game/minigames/MinigameLayer.hpp"
#include "game/minigames/snailOnTouch.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "game/minigames/snailMoveLogic.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void snailOnTouch::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("snailMoveS", snailMoveS);
}

void snailOnTouch::update() {
    const engine::Input& input = world().input();
    if (input.getMouseButtonDown(0)) {
        const auto hit = world().physics().raycast(toyDrag::pointerWorld(cam.get()), {}, engine::PhysicsWorld2D::maxRayDistance, minigameMask);
        // Only the snail under the finger is picked up, not every snail at once.
        if (hit && hit->collider && &hit->collider->gameObject() == &gameObject() &&
            gameObject().tag() == rockTag) {
            isBeingHeld = true;
            snailMoveS->onTouchDown();
        }
    }
    // The release counts wherever the pointer is by then, but only for the snail that took the
    // press.
    if (input.getMouseButtonUp(0) && isBeingHeld) {
        isBeingHeld = false;
        snailMoveS->onTouchUp();
    }
}

void snailOnTouch::onTriggerEnter2D(engine::Collider2D& other) {
    // Landing leaves isBeingHeld alone, so a release after it still reaches onTouchUp.
    if (other.gameObject().tag() != basketTag || hasBeendDropped) return;
    // The parent is moved, not this object, so the whole snail changes holder.
    if (engine::Transform* root = transform().parent(); root && pickedSnailsTrans)
        root->setParent(pickedSnailsTrans.get(), true);
    hasBeendDropped = true;
    snailMoveS->dropSnail();
}

} // namespace paw
