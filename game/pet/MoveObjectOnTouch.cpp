/*
 * Lets a sprinkler be dragged only while GardenLogic::moveSprinkler is on, and saves where it is
 * let go.
 */
#include "game/pet/MoveObjectOnTouch.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/GardenLogic.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void MoveObjectOnTouch::onMouseDown() {
    spdlog::debug("MoveObjectOnTouch.onMouseDown: press on '{}'", name());
    // Outside sprinkler mode the press never reaches acceptPress, so it starts no drag.
    if (!GardenLogic::moveSprinkler) return;
    const engine::Collider2D* hit = touchPoint::hit();
    spdlog::debug("MoveObjectOnTouch.onMouseDown: hit tag '{}'", hit ? hit->gameObject().tag() : "none");
    acceptPress(hit);
}

// Only a drag is saved: a refused press must not mark an unplaced sprinkler as active.
void MoveObjectOnTouch::onMouseUp() {
    if (!moveObject) return;
    // Cleared before the checks below, so the drag ends even when there is nothing to save to.
    moveObject = false;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !moveThisTrans) return;
    const engine::Vector3 at = moveThisTrans->position();
    hub->modifySprinkler(static_cast<int>(sprinkler), at.x, at.y, 1);
}

} // namespace paw
