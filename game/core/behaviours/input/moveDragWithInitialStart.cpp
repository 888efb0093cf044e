#include "game/core/behaviours/input/moveDragWithInitialStart.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"

namespace paw {

// The parent is expected unmoved and unscaled: world points become the local position.
void moveDragWithInitialStart::update() {
    if (!isBeingHeld) return;
    mousePos = touchPoint::worldPoint();
    transform().setLocalPosition({mousePos.x - startPosX, mousePos.y - startPosY, 0});
}

void moveDragWithInitialStart::onMouseDown() {
    if (!world().input().getMouseButtonDown(0)) return;
    mousePos = touchPoint::worldPoint();
    const engine::Vector3 at = transform().localPosition();
    startPosX = mousePos.x - at.x;
    startPosY = mousePos.y - at.y;
    isBeingHeld = true;
}

} // namespace paw
