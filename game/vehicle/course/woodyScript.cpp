/*
 * Frees the log's body when the vehicle or a ball hits it and removes its circle collider 4 s
 * later. The Player counts only the first time, while each hit by Balls starts the wait afresh.
 */
#include "game/vehicle/course/woodyScript.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

namespace {
constexpr float kOffAfter = 4;
} // namespace

void woodyScript::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.compareTag("Player") && !once) {
        once = true;
        freeAndFade();
    }
    if (collision.gameObject.compareTag("Balls")) freeAndFade();
}

void woodyScript::freeAndFade() {
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setConstraints(engine::RigidbodyConstraints2D::None);
    // Drops the pending timer so the wait restarts: a ball hitting 3 s after the vehicle moves the
    // end from 4 s to 7 s.
    cancelInvoke("colliderOff");
    invoke("colliderOff", kOffAfter, [this] {
        if (auto* circle = getComponent<engine::CircleCollider2D>()) circle->setEnabled(false);
    });
}

} // namespace paw
