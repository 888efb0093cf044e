/*
 * Polls the shared pause flag in lateUpdate and opens the window at most once per enable.
 */
#include "game/core/behaviours/objects/switches/showExtraInfo.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/lifecycle/onLifecycleEvents.hpp"

namespace paw {

void showExtraInfo::lateUpdate() {
    if (!onLifecycleEvents::isPaused || !doItYes) return;
    doItYes = false;
    objectSwitch::show(extraInfoWindow);
    // Disabling itself ends the polling; the next enable sets doItYes again.
    setEnabled(false);
}

} // namespace paw
