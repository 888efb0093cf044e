/*
 * Each physics step reads the axes, passes them to the virtual drive() and then checks for a jump,
 * so a subclass can replace the push and keep the jump and the counting. Pickups arrive through
 * the trigger callback, which updates the count and its text.
 */
#include "game/vehicle/earlier/PlayerController.hpp"

#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace paw {

void PlayerController::start() {
    count = 0;
    setCountText();
    if (endPanel) endPanel->setActive(false);
    if (scoreText) scoreText->setText("");
}

void PlayerController::fixedUpdate() {
    const engine::Input& input = world().input();
    drive(input.getAxis("Horizontal"), input.getAxis("Vertical"));
    jumpWhenAsked();
}

void PlayerController::drive(float horizontal, float vertical) {
    auto* body = getComponent<engine::Rigidbody2D>();
    // The limit only withholds the push; a body already faster is not slowed.
    if (body && body->velocity().magnitude() < maxSpeed)
        body->addForce({horizontal * Acceleration, vertical * Acceleration});
}

void PlayerController::jumpWhenAsked() {
    auto* body = getComponent<engine::Rigidbody2D>();
    // The force is the square of jump, 25 for the default 5, and is added on every step the axis
    // is held.
    if (body && world().input().getAxis("Jump") > 0) body->addForce({0, jump * jump});
}

void PlayerController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(pickUpTag)) return;
    // Switched off before it is counted, so the same pickup cannot be met twice.
    other.gameObject().setActive(false);
    ++count;
    setCountText();
}

void PlayerController::setCountText() {
    if (countText) countText->setText("Picked up:" + std::to_string(count) + " Xp");
    if (count <= pickupsForTheEnd) return;
    if (endPanel) endPanel->setActive(true);
    if (scoreText) scoreText->setText("YOU PICKED UP 5 COINS! BRAVO!");
}

} // namespace paw
