#include "game/core/behaviours/objects/switches/onEnableAndOnDIsable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void onEnableAndOnDIsable::onEnable() {
    if (setUnActiveOnEnable) {
        objectSwitch::hide(manipulateObject2);
        objectSwitch::hide(manipulateObject);
    }
    // The daily bonus ignores it when the task is not open today.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(dailyBonusTask);
}

void onEnableAndOnDIsable::onDisable() {
    if (!setActiveOnDisable || !manipulateObject) return;
    objectSwitch::show(manipulateObject2);
    objectSwitch::show(manipulateObject);
}

} // namespace paw
