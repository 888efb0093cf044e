/*
 * Drags a water tool and hands its resting place to the hub. A press counts only in move mode and
 * on the handle's collider; it sets moveObject, which lateUpdate needs to follow the pointer and
 * onPointerUp needs to save.
 */
#include "game/garden/sprinklerLogicTouch.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/garden/GardenPointer.hpp"
#include "game/pet/GardenLogic.hpp"

namespace paw {

namespace {
constexpr int kShown = 1;
} // namespace

void sprinklerLogicTouch::onPointerDown(const engine::PointerEvent&) {
    if (!GardenLogic::moveSprinkler || !gardenPointer::tagged(gardenPointer::hit(transform()), grabTag))
        return;
    transformMove = &transform();
    moveObject = true;
}

void sprinklerLogicTouch::lateUpdate() {
    if (!moveObject || !transformMove) return;
    const engine::Vector3 touch = gardenPointer::worldPoint(transform());
    transformMove->setPosition({touch.x, touch.y, 0});
}

void sprinklerLogicTouch::onPointerUp(const engine::PointerEvent&) {
    // A release whose press was not accepted stops here, so a mere tap does not write the position
    // again.
    if (!moveObject) return;
    moveObject = false;
    // World coordinates, as the garden places a saved tool.
    const engine::Vector3 at = transform().position();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->modifySprinkler(SprinklerType, at.x, at.y, kShown);
}

} // namespace paw
