/*
 * Plays the cloud's animation when the player enters it, then lets the rain out a moment later.
 */
#include "game/vehicle/course/CloudColided.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace paw {

namespace {
constexpr float kRainAfter = 0.15f;
} // namespace

void CloudColided::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("Start");
    invoke("rain", kRainAfter, [this] {
        // The rain must be the cloud's first child. Switching the box off afterwards keeps the
        // cloud from being set off again.
        if (engine::Transform* rain = transform().getChild(0)) rain->gameObject().setActive(true);
        if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    });
}

} // namespace paw
