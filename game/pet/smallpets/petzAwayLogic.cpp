#include "game/pet/smallpets/petzAwayLogic.hpp"

#include "engine/Animator.hpp"
#include "engine/Collider2D.hpp"
#include "engine/GameObject.hpp"

namespace paw {

void petzAwayLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == petTag && getAnimatorBowl) getAnimatorBowl->setTrigger("pethit");
}

} // namespace paw
