/*
 * Turns the cuckoo from a trigger into a solid obstacle at the first Player contact and stops its
 * animator. Two chained timers then take the box collider away and deactivate the object.
 */
#include "game/vehicle/course/KookooLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace paw {

namespace {
constexpr float kOffAfter = 2;
// Counted from the moment the collider goes off, so the object vanishes 2 + 4 = 6 s after the
// touch.
constexpr float kGoneAfter = 4;
} // namespace

void KookooLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (onlyOnce || !other.gameObject().compareTag("Player")) return;
    onlyOnce = true;
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setIsTrigger(false);
    if (animator) animator->setEnabled(false);
    invoke("setColliderOff", kOffAfter, [this] { setColliderOff(); });
}

void KookooLogic::setColliderOff() {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    invoke("gone", kGoneAfter, [this] { gameObject().setActive(false); });
}

} // namespace paw
