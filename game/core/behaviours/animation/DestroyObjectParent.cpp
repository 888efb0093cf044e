/*
 * Destroys the animated object's parent when the state ends; an object without a parent is left
 * alone.
 */
#include "game/core/behaviours/animation/DestroyObjectParent.hpp"

#include "engine/Animator.hpp"
#include "engine/World.hpp"

namespace paw {

void DestroyObjectParent::onStateExit(engine::Animator& animator) {
    if (engine::GameObject* parent = animator.gameObject().parent()) animator.world().destroy(*parent);
}

} // namespace paw
