/*
 * Makes the ball hop at each Floor contact by an impulse, until a Player contact sets hasHitPlayer
 * and leaves it to plain physics. Everything acts on the linked body `rbd`, so without one a
 * collision does nothing, not even stop the sound.
 */
#include "game/vehicle/course/bouncyBallLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/behaviours/sound/repeatSfx.hpp"

namespace paw {

namespace {
constexpr engine::Vector2 kSentOff{100, 100};
} // namespace

void bouncyBallLogic::awake() {
    if (rbd) rbd->setMass(ballWeight);
}

void bouncyBallLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (!rbd) return;
    if (collision.gameObject.compareTag("Floor") && !hasHitPlayer) {
        // Clearing the speed first keeps the hops equal, as the impulse then adds to nothing. With
        // jumpForce 5 and ballWeight 1 the ball leaves at 5 on both axes.
        rbd->setVelocity({0, 0});
        rbd->addForce({jumpForce, jumpForce}, engine::ForceMode2D::Impulse);
    }
    if (collision.gameObject.compareTag("Player")) {
        if (auto* animator = rbd->getComponent<engine::Animator>()) animator->setTrigger("hit");
        // Lifts any frozen axis or rotation, so the hit can move and spin the ball freely.
        rbd->setConstraints(engine::RigidbodyConstraints2D::None);
        hasHitPlayer = true;
        if (DisableSound && repeatSfxScript) repeatSfxScript->stopInvokeAndSfx();
    }
}

void bouncyBallLogic::byeBye() {
    if (rbd) rbd->addForce(kSentOff, engine::ForceMode2D::Impulse);
    // The circle is looked up on this object, not on the one that carries `rbd`.
    if (auto* circle = getComponent<engine::CircleCollider2D>()) circle->setEnabled(false);
}

} // namespace paw
