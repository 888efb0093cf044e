/*
 * Turns the view's lower edge into a world height each physics step and swaps the two level
 * sections when that height crosses position1change.
 */
#include "game/core/layout/camera/FollowScript.hpp"

#include "engine/objects/Camera.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void FollowScript::fixedUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 screen{screenPositioAn.x * static_cast<float>(camera->pixelWidth()),
                                 screenPositioAn.y * static_cast<float>(camera->pixelHeight()), 0};
    const int wanted = returnPosition(camera->screenToWorldPoint(screen).y);
    // The initial 0 matches neither section, so the first step with a camera always sets both
    // objects; later steps act only on a change.
    if (wanted == positionScrollReached) return;
    if (wanted == 2) {
        objectSwitch::hide(levels100);
        objectSwitch::show(levels200);
    } else {
        objectSwitch::show(levels100);
        objectSwitch::hide(levels200);
    }
    positionScrollReached = wanted;
}

} // namespace paw
