#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Component;
}

namespace paw {

// How a creature of the course leaves once the vehicle met it.

// Its effect shows where it is and stays there as the creature goes.
void showEffectApart(const engine::Ref<engine::GameObject>& effect);
// `delay` seconds on, the effect is gone and the creature's parent object switched off.
void retireAfter(engine::Component& creature, float delay, const engine::Ref<engine::GameObject>& effect);

} // namespace paw
