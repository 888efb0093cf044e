/*
 * Each enabling schedules startFx, which shows enableThisFx once the time in delayFx is over.
 */
#include "game/core/fxDelayStart.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void fxDelayStart::onEnable() {
    invoke("startFx", delayFx, [this] { startFx(); });
}

void fxDelayStart::startFx() {
    objectSwitch::show(enableThisFx);
}

} // namespace paw
