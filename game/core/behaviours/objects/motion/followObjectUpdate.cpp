/*
 * Places its object from the followed object's position in each lateUpdate, and leaves it where it
 * is while nothing is followed.
 */
#include "game/core/behaviours/objects/motion/followObjectUpdate.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void followObjectUpdate::setFollowObject(engine::GameObject* followObject, float yposSet, float zPosSet) {
    followThisObject = followObject;
    ypos = yposSet;
    zPos = zPosSet;
}

void followObjectUpdate::lateUpdate() {
    if (!followThisObject) return;
    const engine::Vector3 at = followThisObject->transform().position();
    // A target at (1, 2, 5) with ypos 3 and zPos -1 gives (1, 5, -1); the target's depth is not
    // used.
    transform().setPosition({at.x, at.y + ypos, zPos});
}

} // namespace paw
