/*
 * Fires the bowl animator's "pethit" trigger when a collider tagged petTag enters this object's
 * trigger; without an animator nothing happens.
 */
#include "game/pet/smallpets/petzAwayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

void petzAwayLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == petTag && getAnimatorBowl) getAnimatorBowl->setTrigger("pethit");
}

} // namespace paw
