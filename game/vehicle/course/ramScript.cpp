/*
 * Starts a single timer at the ram's first Player collision; `once` keeps later hits from starting
 * another, and other objects do not count.
 */
#include "game/vehicle/course/ramScript.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace paw {

namespace {
constexpr float kOffAfter = 3;
} // namespace

void ramScript::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (once || !collision.gameObject.compareTag("Player")) return;
    once = true;
    invoke("colliderOff", kOffAfter, [this] {
        if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    });
}

} // namespace paw
