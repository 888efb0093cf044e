/*
 * Rocks the horse with random torque kicks from a timer that re-arms itself, and drags it while it
 * is held. The two run independently, so kicks keep coming during a drag.
 */
#include "game/pet/toys/horseRock.hpp"

#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void horseRock::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("bodyGen", bodyGen);
}

void horseRock::onEnable() {
    bodyGen->setLocalPosition({0, 0, 0});
    bodyGen->setLocalRotationZ(0);
    // Done before the first kick is scheduled, so the horse does not start rocking against the
    // pet.
    disableAllCollidersInteractions();
    invoke("addForceDelay", firstRockDelay, [this] { addForceDelay(); });
}

void horseRock::disableAllCollidersInteractions() {
    toyDrag::ignorePet(horseyColl.get(), headBodyTouchS.get());
}

void horseRock::addForceDelay() {
    // The strength and the next wait are separate draws. With addForce 2 and a draw of 7, the
    // torque is 14.
    rigidy->addTorque(addForce * static_cast<float>(engine::Random::range(5, 10)));
    invoke("addForceDelay", static_cast<float>(engine::Random::range(5, 10)), [this] { addForceDelay(); });
}

void horseRock::onTouchDown() {
    // Straightens the body part, so a drag begins upright whatever the last kick did.
    bodyGen->setLocalRotationZ(0);
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    if (horseySfx) horseySfx->play();
    isBeingHeld = true;
}

void horseRock::onTouchUp() {
    isBeingHeld = false;
}

void horseRock::fixedUpdate() {
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
}

} // namespace paw
