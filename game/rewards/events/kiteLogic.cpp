/*
 * Moves the kite with wind and finger. Gust and calm schedule each other in an endless loop that
 * start() sets off, and fixedUpdate applies the wind and the dragging from the flags they and the
 * touch handlers set.
 */
#include "game/rewards/events/kiteLogic.hpp"

#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

void kiteLogic::onEnable() {
    toyDrag::ignorePet(kiteCollider.get(), headBodyTouchS.get());
    toyDrag::ignorePet(rockCollider.get(), headBodyTouchS.get());
}

void kiteLogic::gust() {
    // Sideways direction varies from gust to gust, while the upward part is fixed at 1.
    randomForce = {static_cast<float>(engine::Random::range(-1, 2)), 1};
    startAddingForce = true;
    invoke("calm", gustFor, [this] { calm(); });
}

// The wind drops for a while before the next gust.
void kiteLogic::calm() {
    startAddingForce = false;
    // A gust lasts 3 seconds and the calm 3 to 8, so gusts begin 6 to 11 seconds apart.
    invoke("gust", engine::Random::range(calmAtLeast, calmAtMost), [this] { gust(); });
}

void kiteLogic::fixedUpdate() {
    // Wind still acts on a held kite; the drag is handled after it in the same step.
    if (startAddingForce && kiteBody) kiteBody->addForce(randomForce * force);
    if (isBeingHeldRock) toyDrag::follow(rockBody.get(), cam.get(), mousePos);
    if (isBeingHeldKite) toyDrag::follow(kiteBody.get(), cam.get(), mousePos);
}

void kiteLogic::onRockDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeldRock = true;
}

void kiteLogic::onKiteDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    isBeingHeldKite = true;
}

} // namespace paw
