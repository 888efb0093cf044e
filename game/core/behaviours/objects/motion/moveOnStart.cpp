/*
 * Sets the position relative to the parent, so a moved parent shifts the result.
 */
#include "game/core/behaviours/objects/motion/moveOnStart.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void moveOnStart::start() {
    transform().setLocalPosition({X, Y, Z});
}

} // namespace paw
