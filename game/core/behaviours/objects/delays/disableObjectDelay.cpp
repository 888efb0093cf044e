/*
 * Schedules the hiding of its own object on each enable.
 */
#include "game/core/behaviours/objects/delays/disableObjectDelay.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableObjectDelay::onEnable() {
    invoke("disableThisObject", delayToDisable, [this] { disableThisObject(); });
}

void disableObjectDelay::disableThisObject() {
    // The replacement is shown before this object is hidden, so there is no step at which both are
    // inactive.
    if (enableBackObject) objectSwitch::show(enableBackThis);
    gameObject().setActive(false);
}

} // namespace paw
