/*
 * Two handlers drive animatorMain: buttonGoIN fires the in trigger and onClickButtonAnim the start
 * trigger.
 */
#include "game/core/buttonLogicInOut.hpp"

#include "game/core/ButtonTriggers.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void buttonLogicInOut::buttonGoIN() {
    objectSwitch::fire(animatorMain, buttonTriggers::in);
}

void buttonLogicInOut::onClickButtonAnim() {
    objectSwitch::fire(animatorMain, buttonTriggers::start);
}

} // namespace paw
