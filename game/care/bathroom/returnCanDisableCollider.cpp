/*
 * Adds one to the shared drop count, then disarms itself until onEnable.
 */
#include "game/care/bathroom/returnCanDisableCollider.hpp"

#include "game/care/bathroom/moveDragTickTool.hpp"

namespace paw {

void returnCanDisableCollider::countTickDROP() {
    if (!countOnlyOnce) return;
    ++moveDragTickTool::countTickDrop;
    countOnlyOnce = false;
}

} // namespace paw
