/*
 * Copies another transform's x and y less the offsets, without touching rotation.
 */
#include "game/core/behaviours/objects/motion/rotateCorrectWhiteWall.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void rotateCorrectWhiteWall::lateUpdate() {
    if (!Null1getRotate) return;
    currentPosition = Null1getRotate->position();
    // Offsets are subtracted: a followed x of 10 with OffsetX 4 gives 6.
    transform().setPosition(
        {currentPosition.x - OffsetX, currentPosition.y - OffsetY, transform().position().z});
}

} // namespace paw
