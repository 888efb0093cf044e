/*
 * Shows an object on enable and hides it again after delayToDisable, through a delayed call that
 * enabling schedules.
 */
#include "game/core/setActiveOnEnableWdisable.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void setActiveOnEnableWdisable::onEnable() {
    objectSwitch::show(enableThisObject);
    invoke("disableObject", delayToDisable, [this] { disableObject(); });
}

void setActiveOnEnableWdisable::disableObject() {
    objectSwitch::hide(enableThisObject);
}

} // namespace paw
