/*
 * Moves by velocity times frame time: 3 units per second over a 0.5 second frame gives 1.5 units.
 */
#include "game/core/behaviours/objects/motion/Movement.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void Movement::update() {
    transform().translate(movementVector * engine::Time::deltaTime());
}

} // namespace paw
