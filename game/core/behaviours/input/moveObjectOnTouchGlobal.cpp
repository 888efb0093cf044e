/*
 * Runs the pick-up action only when acceptPress takes what the touch hit.
 */
#include "game/core/behaviours/input/moveObjectOnTouchGlobal.hpp"

#include "game/core/behaviours/input/TouchPoint.hpp"

namespace paw {

void moveObjectOnTouchGlobal::onPickupDoVoid() {
    // Calling an empty std::function would throw, so it is tested first.
    if (onPickupDo) onPickupDo();
}

void moveObjectOnTouchGlobal::onMouseDown() {
    if (acceptPress(touchPoint::hit())) onPickupDoVoid();
}

} // namespace paw
