#include "game/core/Movement.hpp"

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace paw {

void Movement::update() {
    transform().translate(movementVector * engine::Time::deltaTime());
}

} // namespace paw
