/*
 * Clears the way once while doIt is set: a Player collider deactivates two linked objects and, 3 s
 * later, the zone itself.
 */
#include "game/vehicle/course/disableCocoo.hpp"

#include "engine/physics/BoxCollider2D.hpp"

namespace paw {

namespace {
constexpr float kGoneAfter = 3;
} // namespace

void disableCocoo::onTriggerEnter2D(engine::Collider2D& other) {
    if (!doIt || !other.gameObject().compareTag("Player")) return;
    doIt = false;
    for (engine::GameObject* off : {DisableThis.get(), DisableColiderForEnable.get()})
        if (off) off->setActive(false);
    // Only the box collider goes here; the animaly object stays active.
    if (animaly)
        if (auto* box = animaly->getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    invoke("gone", kGoneAfter, [this] { gameObject().setActive(false); });
}

} // namespace paw
