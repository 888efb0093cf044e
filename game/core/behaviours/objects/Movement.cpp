/*
 * Scales the movement vector by the frame time, so speed does not depend on frame rate.
 */
#include "game/core/behaviours/objects/Movement.hpp"

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace paw {

void Movement::update() {
    transform().translate(movementVector * engine::Time::deltaTime());
}

} // namespace paw
