/*
 * Each enabling schedules enableDelay, which shows enableThis once the time in `delay` is over.
 */
#include "game/core/enableObjectDelay.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void enableObjectDelay::onEnable() {
    invoke("enableDelay", delay, [this] { enableDelay(); });
}

void enableObjectDelay::enableDelay() {
    objectSwitch::show(enableThis);
}

} // namespace paw
