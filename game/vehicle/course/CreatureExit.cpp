/*
 * Holds the shared steps of a creature's wake-up and exit. sendCreatureOff starts the exit and
 * calls back after a wait; retireAfter does the final clearing.
 */
#include "game/vehicle/course/CreatureExit.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw {

namespace {
constexpr float kTurnedAway = 180;
constexpr float kByeAfter = 2;

// Its effect shows where it is and stays there as the creature goes.
void showEffectApart(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    effect->setActive(true);
    // Once detached, the effect no longer vanishes when the creature's parent is switched off.
    effect->transform().setParent(nullptr);
}
} // namespace

// Only the angle is returned; turning the creature is left to the caller.
float wakeCreature(engine::Animator* animator, float speed, bool facesBack) {
    if (animator) animator->setSpeed(speed);
    return facesBack ? kTurnedAway : 0;
}

void sendCreatureOff(engine::Component& creature, engine::Animator* animator,
                     const engine::Ref<engine::GameObject>& effect, std::function<void()> byeBye) {
    if (animator) animator->setTrigger("ok");
    showEffectApart(effect);
    creature.invoke("byeBye", kByeAfter, std::move(byeBye));
}

// The parent is looked up now, not when the delay ends. Without one, only the effect is removed.
void retireAfter(engine::Component& creature, float delay, const engine::Ref<engine::GameObject>& effect) {
    engine::Ref<engine::GameObject> parent;
    if (engine::Transform* up = creature.transform().parent()) parent = &up->gameObject();
    engine::World& world = creature.world();
    creature.invoke("retire", delay, [&world, parent, effect] {
        // The effect may stand apart from the parent, so it needs its own removal.
        if (effect) {
            effect->setActive(false);
            world.destroy(*effect);
        }
        if (parent) parent->setActive(false);
    });
}

} // namespace paw
