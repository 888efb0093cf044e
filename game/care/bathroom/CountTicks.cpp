/*
 * Sets off the basket's animation when a collider with the tick tag enters; other colliders and a
 * missing animator are ignored.
 */
#include "game/care/bathroom/CountTicks.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/care/bathroom/moveDragTick.hpp"

namespace paw {

void CountTicks::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(moveDragTick::tickTag) && basketO) basketO->setTrigger("BasketIn");
}

} // namespace paw
