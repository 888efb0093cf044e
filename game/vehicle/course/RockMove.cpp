/*
 * Keeps the rock turning with a torque repeated from the first frame, until a Player collider
 * enters and rockHit takes over.
 */
#include "game/vehicle/course/RockMove.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/vehicle/course/RockHit.hpp"

namespace paw {

namespace {
constexpr float kTorqueEvery = 0.5f;
} // namespace

void RockMove::start() {
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
    invokeRepeating("roll", 0, kTorqueEvery, [this] {
        if (auto* body = getComponent<engine::Rigidbody2D>()) body->addTorque(rockTorque);
    });
}

void RockMove::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Without this the timer would go on adding torque to a rock that has already been hit.
    cancelInvoke("roll");
    rockHit(*this, RockFx, true);
}

} // namespace paw
