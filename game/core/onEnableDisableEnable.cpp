/*
 * One call shows both linked objects, backy first; nothing here hides them.
 */
#include "game/core/onEnableDisableEnable.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void onEnableDisableEnable::enableObjectCall() {
    objectSwitch::show(backy);
    objectSwitch::show(enableThis);
}

} // namespace paw
