/*
 * Destroys the animated object's parent when the state ends, and does nothing if it has no parent.
 */
#include "game/core/behaviours/animation/endings/DestroyObjectParent.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void DestroyObjectParent::onStateExit(engine::Animator& animator) {
    if (engine::GameObject* parent = animator.gameObject().parent()) animator.world().destroy(*parent);
}

} // namespace paw
