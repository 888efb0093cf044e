/*
 * Gives a balloon one push when it has been created, and on a tap reports it to the generator,
 * swaps its image for the effect and destroys it after a delay.
 */
#include "game/pet/baloonLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/toys/BaloonGenerator.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void baloonLogic::onCreatedBaloonDo() {
    if (rigidy) rigidy->setBodyType(engine::RigidbodyType2D::Dynamic);
    random = {0, 1};
    addForce = true;
}

void baloonLogic::fixedUpdate() {
    if (!addForce) return;
    // Cleared at once, so only one physics step pushes: {0, 1} times forceAdd, along y.
    addForce = false;
    if (rigidy) rigidy->addForce(random * forceAdd);
}

void baloonLogic::onMouseDown() {
    engine::Collider2D* hit = world().physics().overlapPoint(toyDrag::pointerWorld(cam.get()));
    // once stops further taps during the delay from reporting the same balloon again.
    if (!hit || hit->gameObject().tag() != cloudsTag || once) return;
    once = true;
    if (baloonGen) baloonGen->onDestroyBaloonCount();
    if (poofFx) poofFx->setActive(true);
    if (baloonImg) baloonImg->setActive(false);
    invoke("destroyBaloon", destroyDelay, [this] { destroyBaloon(); });
}

void baloonLogic::destroyBaloon() {
    // A parent, if there is one, is destroyed together with the balloon.
    engine::Transform* copy = transform().parent();
    world().destroy(copy ? copy->gameObject() : gameObject());
}

} // namespace paw
