/*
 * Schedules the raycast target to be turned on after start, in a call that can be cancelled by
 * name.
 */
#include "game/core/behaviours/objects/delays/delayEnableRayCastT.hpp"

#include "engine/ui/Image.hpp"

namespace paw {

void delayEnableRayCastT::start() {
    // This name must match the one cancelDelayEnableCameraButton passes to cancelInvoke.
    invoke("enableThisButton", 0.75f, [this] { enableThisButton(); });
}

void delayEnableRayCastT::enableThisButton() {
    if (auto* image = getComponent<engine::Image>()) image->setRaycastTarget(true);
}

} // namespace paw
