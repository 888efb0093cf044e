/*
 * Fires the "idle" trigger on enable, provided playIdle is set.
 */
#include "game/core/playIdleZaru.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void playIdleZaru::onEnable() {
    if (playIdle) objectSwitch::fire(zaruAnimy, "idle");
}

} // namespace paw
