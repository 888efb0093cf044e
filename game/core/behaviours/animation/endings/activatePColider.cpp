/*
 * Switches on the animated object's PolygonCollider2D once the state has ended; an object without
 * one is unaffected.
 */
#include "game/core/behaviours/animation/endings/activatePColider.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/PolygonCollider2D.hpp"

namespace paw {

void activatePColider::onStateExit(engine::Animator& animator) {
    if (auto* collider = animator.getComponent<engine::PolygonCollider2D>()) collider->setEnabled(true);
}

} // namespace paw
