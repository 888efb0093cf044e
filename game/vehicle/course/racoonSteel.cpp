/*
 * Moves the raccoon by a repeating timer and rights it in fixedUpdate until it is sent off. A
 * Player collision and callThis both end in stopAndGo, which stops the run and passes byeBye to
 * sendCreatureOff as the follow-up. The fuel amount is kept apart from this and is handed out on
 * request.
 */
#include "game/vehicle/course/racoonSteel.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/vehicle/course/CreatureExit.hpp"

namespace paw {

namespace {
constexpr float kDefaultLerp = 0.2f;
constexpr float kRetireAfter = 3;
} // namespace

void racoonSteel::start() {
    turnWay = wakeCreature(animatorGet.get(), speedAnimation, oRnotNormal);
    invokeRepeating("run", 0, 1, [this] {
        // Renewed each second, so a raccoon slowed by a bump regains its speed; a positive value
        // runs left, and vertical speed is reset to 0.
        if (auto* body = getComponent<engine::Rigidbody2D>()) body->setVelocity({-forceAddMoveCoon, 0});
    });
}

void racoonSteel::fixedUpdate() {
    bool stopped = false;
    const auto z = upright.step(transform().rotationZ(), lerpy, &stopped);
    // A share set in the scene holds until the first recovery ends; later ones use the default.
    if (stopped) lerpy = kDefaultLerp;
    if (!z) return;
    if (racoonObject) racoonObject->transform().setRotationZ(*z);
    transform().setRotationZ(*z);
}

void racoonSteel::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (!onceD && collision.gameObject.compareTag("Player")) stopAndGo(true);
}

void racoonSteel::callThis() {
    stopAndGo(false);
}

void racoonSteel::stopAndGo(bool withEffect) {
    onceD = true;
    // Otherwise the timer would keep driving the raccoon forward while it leaves.
    cancelInvoke("run");
    sendCreatureOff(*this, animatorGet.get(), withEffect ? CoonFx : engine::Ref<engine::GameObject>{},
                    [this] { byeBye(); });
}

void racoonSteel::byeBye() {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    // CoonFx is passed on here even when callThis left it out of the send-off.
    retireAfter(*this, kRetireAfter, CoonFx);
}

float racoonSteel::returnGasAmount() {
    const float amount = removThisMuchGas;
    // Emptied after the read, so further calls return 0.
    removThisMuchGas = 0;
    return amount;
}

void racoonSteel::pointChickUp() {
    transform().setRotationZ(0);
}

} // namespace paw
