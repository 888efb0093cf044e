/*
 * Hides the touch object on enable and shows it again on the exit call, both only while ifRuns is
 * set.
 */
#include "game/core/behaviours/objects/switches/enableDisableTouchDoggo.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void enableDisableTouchDoggo::onEnable() {
    if (ifRuns) objectSwitch::hide(disableTouch);
}

// Must be called on closing, since disabling this component does not restore the touch object.
void enableDisableTouchDoggo::onExitClickCanReact() {
    if (ifRuns) objectSwitch::show(disableTouch);
}

} // namespace paw
