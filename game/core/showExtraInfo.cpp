/*
 * Checks each frame until the app has been paused and doItYes is set, then shows the window once.
 */
#include "game/core/showExtraInfo.hpp"

#include "game/core/ObjectSwitches.hpp"
#include "game/core/onLifecycleEvents.hpp"

namespace paw {

void showExtraInfo::lateUpdate() {
    if (!onLifecycleEvents::isPaused || !doItYes) return;
    // Cleared so that enabling the component again does not reopen the window by itself.
    doItYes = false;
    objectSwitch::show(extraInfoWindow);
    setEnabled(false);
}

} // namespace paw
