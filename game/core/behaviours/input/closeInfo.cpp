/*
 * Sends the Out trigger to the panel's animator; nothing here deactivates the panel object itself.
 */
#include "game/core/behaviours/input/closeInfo.hpp"

#include "game/core/behaviours/input/ButtonTriggers.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void closeInfo::closeInfoOnClick() {
    objectSwitch::fireOn(infoStuff, buttonTriggers::Out);
}

} // namespace paw
