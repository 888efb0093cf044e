/*
 * Looks up what the touch hit on a press and destroys the parent object when the hit object bears
 * the closeError name.
 */
#include "game/core/behaviours/input/onTouchCollider.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void onTouchCollider::onMouseDown() {
    spdlog::debug("onTouchCollider.onMouseDown: press on '{}'", name());
    const engine::Collider2D* hit = touchPoint::hit();
    spdlog::debug("onTouchCollider.onMouseDown: hit '{}'", hit ? hit->gameObject().name() : "nothing");
    // The whole name must match, and a touch that hits nothing is ignored.
    if (hit && hit->gameObject().name() == closeError) onTouchDestroyParent();
}

// Without a parent nothing is destroyed, not even this object.
void onTouchCollider::onTouchDestroyParent() {
    if (engine::GameObject* parent = gameObject().parent()) world().destroy(*parent);
}

} // namespace paw
