/*
 * Overwrites the local position at start and does not hold it there afterwards.
 */
#include "game/core/behaviours/objects/moveOnStart.hpp"

#include "engine/Transform.hpp"

namespace paw {

void moveOnStart::start() {
    transform().setLocalPosition({X, Y, Z});
}

} // namespace paw
