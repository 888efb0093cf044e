/*
 * Waits 1.5 after start, then writes a fixed position to the target transform, if one is set.
 */
#include "game/core/behaviours/objects/motion/onAwakeDisableHeadBody.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void onAwakeDisableHeadBody::start() {
    invoke("moveXsmallScreen", 1.5f, [this] { moveXsmallScreen(); });
}

void onAwakeDisableHeadBody::moveXsmallScreen() {
    // Sets all three axes: y and z become 0 along with the new x.
    if (moveThisTransformX) moveThisTransformX->setPosition({19.69f, 0, 0});
}

} // namespace paw
