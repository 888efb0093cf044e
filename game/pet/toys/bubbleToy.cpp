/*
 * Blows bubbles in bursts governed by one named timer. Enabling the toy starts a burst and arms
 * the timer, pressing cancels it so that bubbles run for as long as the hold lasts, and releasing
 * arms it again.
 */
#include "game/pet/toys/bubbleToy.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void bubbleToy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("bodyGen", bodyGen);
    needs.need("bubbles", bubbles);
}

void bubbleToy::onEnable() {
    bodyGen->setLocalPosition({0, 0, 0});
    if (bubbleSfx) bubbleSfx->play();
    toyDrag::ignorePet(colliderA.get(), headBodyTouchS.get());
    bubbles->play();
    invoke("stopEmitingOnEnable", blowOnAfter, [this] { stopEmitingOnEnable(); });
}

void bubbleToy::stopEmitingOnEnable() {
    if (bubbleSfx) bubbleSfx->stop();
    bubbles->stop();
}

void bubbleToy::onRockDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeld = true;
    if (bubbleSfx) bubbleSfx->play();
    bubbles->play();
    // A stop still pending from onEnable or an earlier release would otherwise cut the bubbles off
    // in mid-hold.
    cancelInvoke("stopEmitingOnEnable");
}

void bubbleToy::onRockUp() {
    isBeingHeld = false;
    // Cancelling first leaves one pending stop, counted from the latest release.
    cancelInvoke("stopEmitingOnEnable");
    invoke("stopEmitingOnEnable", blowOnAfter, [this] { stopEmitingOnEnable(); });
}

void bubbleToy::fixedUpdate() {
    if (isBeingHeld) toyDrag::follow(rigidy.get(), cam.get(), mousePos);
}

} // namespace paw
