/*
 * Flies a UFO by two rockets that push along their own axis while their firing flag is set. Touch
 * handlers and shift keys both end in fire and stop, which keep flag, particles and sound
 * together, and fixedUpdate turns the flags into forces. The rocket offsets measured in awake are
 * needed by onEnable, which rebuilds the toy at rest each time it is shown.
 */
#include "game/rewards/events/UfoLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
engine::Vector2 localAt(const engine::Rigidbody2D& body) {
    return body.transform().localPosition().xy();
}

// Back upright and at rest at that local point.
void place(engine::Rigidbody2D& body, engine::Vector2 at) {
    // Depth is kept from the current position, so a reset does not change the drawing order or
    // distance.
    engine::Transform& t = body.transform();
    t.setLocalPosition({at.x, at.y, t.localPosition().z});
    t.setLocalRotationZ(0);
    body.setVelocity({});
    body.setAngularVelocity(0);
}

// The force is turned into the rocket's own frame, so a tilted rocket pushes sideways as well as
// up.
void thrust(engine::Rigidbody2D& rocket, bool firing, float force) {
    if (firing) rocket.addForce(toyDrag::inBodyFrame(rocket, {0, force}));
}
} // namespace

// Covers the references used without a null check. The pet's touch and the random events are
// handed on as raw pointers instead and are not required here.
void UfoLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("ufoBody", ufoBody);
    needs.need("rocketL", rocketL);
    needs.need("rocketR", rocketR);
    needs.need("emitterL", emitterL);
    needs.need("emitterR", emitterR);
    needs.need("rocketSound", rocketSound);
}

// Offsets are stored relative to the UFO, so they hold wherever it was built. With the UFO at (2,
// 1) and a rocket at (1, 0.5), the offset is (-1, -0.5).
void UfoLogic::awake() {
    const engine::Vector2 home = localAt(*ufoBody);
    rocketLAt = localAt(*rocketL) - home;
    rocketRAt = localAt(*rocketR) - home;
}

void UfoLogic::onEnable() {
    // The UFO goes to the local origin, which is why the bare offsets serve as the rockets'
    // positions.
    place(*ufoBody, {});
    place(*rocketL, rocketLAt);
    place(*rocketR, rocketRAt);
    for (engine::Rigidbody2D* body : {ufoBody.get(), rocketL.get(), rocketR.get()})
        toyDrag::ignorePet(body->gameObject().getComponent<engine::Collider2D>(), headBodyTouchS.get());
    // A toy hidden while firing would otherwise come back still pushing, with its flag set and no
    // key held.
    forceL = forceR = false;
    emitterL->stop();
    emitterR->stop();
    rocketSound->stop();
}

// A held key keeps its rocket firing; letting go stops it once.
void UfoLogic::keys(std::string_view key, bool firing, void (UfoLogic::*down)(), void (UfoLogic::*up)()) {
    const engine::Input& input = world().input();
    // Testing the flag keeps sound and particles from restarting on every frame of a held key, or
    // when a touch already fires that rocket.
    if ((input.getKey(key) || input.getKeyDown(key)) && !firing) (this->*down)();
    if (input.getKeyUp(key)) (this->*up)();
}

void UfoLogic::update() {
    keys(leftShiftKey, forceL, &UfoLogic::onLeftDown, &UfoLogic::onLeftUp);
    keys(rightShiftKey, forceR, &UfoLogic::onRightDown, &UfoLogic::onRightUp);
}

void UfoLogic::fixedUpdate() {
    thrust(*rocketL, forceL, forceThrust);
    thrust(*rocketR, forceR, forceThrust);
    // The limit is applied after both pushes have been added, and to the UFO body, not to the
    // rockets.
    toyDrag::limitSpeed(*ufoBody, maxVelocity);
}

void UfoLogic::fire(engine::ParticleSystem& emitter, bool& firing) {
    rocketSound->play();
    emitter.play();
    firing = true;
}

// The UFO stops spinning when a rocket goes out, and that rocket loses its push at once.
void UfoLogic::stop(engine::Rigidbody2D& rocket, engine::ParticleSystem& emitter, bool& firing) {
    rocketSound->stop();
    for (engine::Rigidbody2D* body : {ufoBody.get(), rocketL.get(), rocketR.get()})
        body->setAngularVelocity(0);
    emitter.stop();
    rocket.setVelocity({});
    firing = false;
}

void UfoLogic::onLeftDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    fire(*emitterL, forceL);
}

void UfoLogic::onLeftUp() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    stop(*rocketL, *emitterL, forceL);
}

void UfoLogic::onRightDown() {
    fire(*emitterR, forceR);
}

void UfoLogic::onRightUp() {
    stop(*rocketR, *emitterR, forceR);
}

} // namespace paw
