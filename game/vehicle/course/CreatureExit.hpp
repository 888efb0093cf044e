#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <functional>

namespace paw::engine {
class Animator;
class Component;
} // namespace paw::engine

namespace paw {

// How a creature of the course wakes, and how it leaves once the vehicle met it.

// At its first frame: its animation's speed; answers the way it faces about the vertical, 0 or 180.
float wakeCreature(engine::Animator* animator, float speed, bool facesBack);
// It met the vehicle: its animator gets "ok", its effect shows apart, and `byeBye` follows 2 s on.
void sendCreatureOff(engine::Component& creature, engine::Animator* animator,
                     const engine::Ref<engine::GameObject>& effect, std::function<void()> byeBye);

// `delay` seconds on, the effect is gone and the creature's parent object switched off.
void retireAfter(engine::Component& creature, float delay, const engine::Ref<engine::GameObject>& effect);

} // namespace paw
