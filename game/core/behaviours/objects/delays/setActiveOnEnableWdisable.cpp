/*
 * Shows the target at once on enable and schedules its hiding for delayToDisable later.
 */
#include "game/core/behaviours/objects/delays/setActiveOnEnableWdisable.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void setActiveOnEnableWdisable::onEnable() {
    objectSwitch::show(enableThisObject);
    invoke("disableObject", delayToDisable, [this] { disableObject(); });
}

// Acts on enableThisObject; the component's own object stays as it is.
void setActiveOnEnableWdisable::disableObject() {
    objectSwitch::hide(enableThisObject);
}

} // namespace paw
