/*
 * A press runs the pickup callback, but only if acceptPress takes the hit under the touch point.
 */
#include "game/core/moveObjectOnTouchGlobal.hpp"

#include "game/core/TouchPoint.hpp"

namespace paw {

void moveObjectOnTouchGlobal::onPickupDoVoid() {
    if (onPickupDo) onPickupDo();
}

void moveObjectOnTouchGlobal::onMouseDown() {
    if (acceptPress(touchPoint::hit())) onPickupDoVoid();
}

} // namespace paw
