/*
 * Schedules a call on each enable that hides the target after Delay, or does nothing if no target
 * is set.
 */
#include "game/core/behaviours/objects/delays/disableDelayObject.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableDelayObject::onEnable() {
    invoke("doThis", Delay, [this] { doThis(); });
}

void disableDelayObject::doThis() {
    objectSwitch::hide(disableThis);
}

} // namespace paw
