/*
 * Waits delayFx after an enable, then activates the effect object; nothing here hides it again.
 */
#include "game/core/behaviours/objects/delays/fxDelayStart.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void fxDelayStart::onEnable() {
    invoke("startFx", delayFx, [this] { startFx(); });
}

void fxDelayStart::startFx() {
    objectSwitch::show(enableThisFx);
}

} // namespace paw
