#include "game/vehicle/course/CreatureExit.hpp"

#include "engine/objects/Component.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void showEffectApart(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    effect->setActive(true);
    effect->transform().setParent(nullptr);
}

void retireAfter(engine::Component& creature, float delay, const engine::Ref<engine::GameObject>& effect) {
    engine::Ref<engine::GameObject> parent;
    if (engine::Transform* up = creature.transform().parent()) parent = &up->gameObject();
    engine::World& world = creature.world();
    creature.invoke("retire", delay, [&world, parent, effect] {
        if (effect) {
            effect->setActive(false);
            world.destroy(*effect);
        }
        if (parent) parent->setActive(false);
    });
}

} // namespace paw
