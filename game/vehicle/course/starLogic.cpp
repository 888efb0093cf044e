/*
 * Releases the star's body at a Player contact and from then on counts collisions with anything,
 * until the box collider goes and a timer deactivates the star.
 */
#include "game/vehicle/course/starLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

namespace {
constexpr int kContactsToGo = 2; // more than this many after the vehicle's
constexpr float kGoneAfter = 3;
} // namespace

void starLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Counted before startCount is set below, so the Player contact that frees the star is left
    // out. The next three make countCol 1, 2 and 3, and 3 passes the limit.
    if (startCount) ++countCol;
    if (collision.gameObject.compareTag("Player")) {
        if (auto* body = getComponent<engine::Rigidbody2D>()) body->setConstraints(engine::RigidbodyConstraints2D::None);
        startCount = true;
    }
    if (countCol > kContactsToGo && !once) {
        once = true;
        if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
        invoke("gone", kGoneAfter, [this] { gameObject().setActive(false); });
    }
}

} // namespace paw
