/*
 * Enables the PolygonCollider2D on the animated object when the state ends; without one nothing
 * changes.
 */
#include "game/core/behaviours/animation/activatePColider.hpp"

#include "engine/Animator.hpp"
#include "engine/PolygonCollider2D.hpp"

namespace paw {

void activatePColider::onStateExit(engine::Animator& animator) {
    if (auto* collider = animator.getComponent<engine::PolygonCollider2D>()) collider->setEnabled(true);
}

} // namespace paw
