/*
 * Turns a press into a held state, which update reads to place the object at the touch point less
 * the offsets measured in start.
 */
#include "game/core/behaviours/input/moveDrag.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void moveDrag::start() {
    // Without a SpriteRenderer the offsets keep their values, 0 by default, and the object sits on
    // the touch point itself.
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
        OffsetX = sprite->size().x / 2;
        OffsetY = -sprite->size().y / 2;
    }
    spdlog::debug("moveDrag.start: offsets {} and {}", OffsetX, OffsetY);
}

// The parent is expected unmoved and unscaled: world points become the local position.
void moveDrag::update() {
    if (!isBeingHeld) return;
    mousePos = touchPoint::worldPoint();
    transform().setLocalPosition({mousePos.x - OffsetX, mousePos.y - OffsetY, 0});
}

void moveDrag::onMouseDown() {
    // Only button 0 starts a hold.
    if (world().input().getMouseButtonDown(0)) isBeingHeld = true;
}

} // namespace paw
