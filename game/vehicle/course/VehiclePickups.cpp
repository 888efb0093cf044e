/*
 * Carries out what happens to cans, coins and loose things when a sensor enters them. Fuel travels
 * through the static addToFuel, a coin's own box collider records whether it was taken, and struck
 * things pass through knockLoose, which knockAway follows with a delayed fade.
 */
#include "game/vehicle/course/VehiclePickups.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/vehicle/GasScriptPickup.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

namespace {
constexpr float kKnockedMass = 0.5f;
constexpr engine::Vector2 kKnock{10, 10};
constexpr float kFadeAfter = 3;
constexpr float kFadeFrom = 0.1f;
} // namespace

void takeFuelCan(engine::GameObject& can, Player_Wheel_Motor_V2& drive) {
    auto* pickup = can.getComponent<GasScriptPickup>();
    // Set before addGas, which takes no argument. A can without the pickup script gives 0,
    // replacing whatever amount an earlier pickup left here.
    Player_Wheel_Motor_V2::addToFuel = pickup ? pickup->returnGasAmount() : 0;
    drive.addGas();
}

bool takeCoin(engine::GameObject& coin, Player_Wheel_Motor_V2& drive) {
    auto* box = coin.getComponent<engine::BoxCollider2D>();
    // The rider and the body can enter one coin in the same step: it counts once.
    if (!box || !box->enabled()) return false;
    // Switched off before anything is counted, as this is what makes a second call for the same
    // coin return false.
    box->setEnabled(false);
    if (auto* animator = coin.getComponent<engine::Animator>()) animator->setTrigger("start");
    drive.countPickups();
    return true;
}

void knockLoose(engine::GameObject& thing, engine::Vector2 impulse) {
    if (auto* body = thing.getComponent<engine::Rigidbody2D>()) {
        // The type comes first because only a dynamic body answers to forces. The mass must also
        // precede the impulse: 10 / 0.5 adds a speed of 20 on each axis.
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        body->setMass(kKnockedMass);
        body->addForce(impulse, engine::ForceMode2D::Impulse);
    }
    if (auto* box = thing.getComponent<engine::BoxCollider2D>()) box->setIsTrigger(false);
    if (auto* animator = thing.getComponent<engine::Animator>()) animator->setEnabled(false);
}

void knockAway(engine::GameObject& thing, engine::Component& by) {
    knockLoose(thing, kKnock);
    engine::Ref<engine::Animator> animator = thing.getComponent<engine::Animator>();
    if (!animator) return;
    by.invoke("knockAwayFade", kFadeAfter, [animator] {
        // Checked again because the animator may have gone during the 3 s wait.
        if (!animator) return;
        // knockLoose switched it off, so it has to be on again before it can play the fade.
        animator->setEnabled(true);
        if (animator->isActiveAndEnabled()) animator->play("fadeOut", kFadeFrom);
    });
}

} // namespace paw
