/*
 * Turns on the image's raycast target after a 0.75 delay from start. Nothing here turns it off
 * first, so that must already be its state.
 */
#include "game/core/behaviours/objects/delayEnableRayCastT.hpp"

#include "engine/Image.hpp"

namespace paw {

void delayEnableRayCastT::start() {
    invoke("enableThisButton", 0.75f, [this] { enableThisButton(); });
}

void delayEnableRayCastT::enableThisButton() {
    if (auto* image = getComponent<engine::Image>()) image->setRaycastTarget(true);
}

} // namespace paw
