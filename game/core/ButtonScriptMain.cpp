/*
 * Passes a button click on to its own object as the buttonTriggers::start trigger.
 */
#include "game/core/ButtonScriptMain.hpp"

#include "game/core/ButtonTriggers.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void ButtonScriptMain::onClickButtonAnimations() {
    objectSwitch::fireOn(&gameObject(), buttonTriggers::start);
}

} // namespace paw
