/*
 * Sends the badger off once. The first contact that is not with the Floor stops one animator,
 * turns the badger and triggers the animator on its own object; a timer then leads to byeBye,
 * which removes the box collider and passes the rest to retireAfter.
 */
#include "game/vehicle/course/badgerLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/vehicle/course/CreatureExit.hpp"

#include <cmath>

namespace paw {

namespace {
constexpr float kByeAfter = 4;
constexpr float kRetireAfter = 2.5f;
} // namespace

void badgerLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (onceD || collision.gameObject.compareTag("Floor")) return;
    onceD = true;
    if (disableAnimator) disableAnimator->setEnabled(false);
    // Turned half round about the vertical: it faces the other way, upright.
    transform().setRotationZ(0);
    engine::Vector3 scale = transform().localScale();
    // Taking the absolute value first makes the outcome the same from either side: 1 and -1 both
    // become -1, where a plain sign change would turn a mirrored badger back.
    scale.x = -std::abs(scale.x);
    transform().setLocalScale(scale);
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("start");
    invoke("byeBye", kByeAfter, [this] { byeBye(); });
}

void badgerLogic::byeBye() {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    retireAfter(*this, kRetireAfter, {});
}

} // namespace paw
