/*
 * Fires "idle" on zaruAnimy at each enable, provided playIdle is set.
 */
#include "game/core/behaviours/sound/playIdleZaru.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void playIdleZaru::onEnable() {
    if (playIdle) objectSwitch::fire(zaruAnimy, "idle");
}

} // namespace paw
