/*
 * A click fires the Out trigger on infoStuff and changes nothing else.
 */
#include "game/core/closeInfo.hpp"

#include "game/core/ButtonTriggers.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void closeInfo::closeInfoOnClick() {
    objectSwitch::fireOn(infoStuff, buttonTriggers::Out);
}

} // namespace paw
