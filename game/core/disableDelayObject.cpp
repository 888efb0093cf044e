/*
 * Each enable schedules doThis, which hides disableThis once Delay has passed.
 */
#include "game/core/disableDelayObject.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void disableDelayObject::onEnable() {
    invoke("doThis", Delay, [this] { doThis(); });
}

void disableDelayObject::doThis() {
    objectSwitch::hide(disableThis);
}

} // namespace paw
