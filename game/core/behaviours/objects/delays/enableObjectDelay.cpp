/*
 * Schedules a new delayed show on each enable; nothing here cancels one that is still pending.
 */
#include "game/core/behaviours/objects/delays/enableObjectDelay.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void enableObjectDelay::onEnable() {
    invoke("enableDelay", delay, [this] { enableDelay(); });
}

void enableObjectDelay::enableDelay() {
    objectSwitch::show(enableThis);
}

} // namespace paw
